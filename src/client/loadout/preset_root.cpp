/*
 * Drives the preset screen, which shows the player's equipment, class, talents, skills and stats
 * and lets items be moved. OnDefined resolves the registries and config entries that later calls
 * rely on, so it has to run before a state change with the screen active. OnStateChanges switches
 * the screen on and off and, while it is on, feeds the child widgets; OnRender then shows or hides
 * parts. The handlers never write to currentState: they dispatch events to the store or move items
 * through the containers of playerItems, and the outcome comes back as new state.
 */
#include "client/loadout/preset_root.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/hud/widgets/preview_widget.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/class_rank/class_upgrade_button_registries.h"
#include "client/dialogs/popups.h"
#include "client/inventory/container_screens.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/slot_handling.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/loadout/preset_showcase.h"
#include "client/loadout/preset_slots.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/preview_customization_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/preset_moves.h"
#include "rules/inventory/preset_rules.h"
#include "rules/items/armor_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_operations.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_presentation_state.h"
#include "state/player/player_state.h"
#include "ui/buttons/buttons.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/images/preview_provider.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/screens/screen_groups.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Loadout {

using Rules::ScreenType;
using State::PresetSlot;
namespace Preset = Rules::InventoryPresetContainerExtension;

namespace {

// The enumeration value in the type of a slot id, for the comparison with the source's SlotId in
// OnDoubleClick.
constexpr std::uint16_t BeltSlot = static_cast<std::uint16_t>(PresetSlot::Belt);

} // namespace

void PresetRootUIComponent::OnCreate() {
    playerParametersButton->OnClick.Subscribe(this, &PresetRootUIComponent::OnInfoClick);
    customizationButton->OnClick.Subscribe(this, &PresetRootUIComponent::OnCustomizationClick);
    using Root = PresetRootUIComponent;
    // Given by an edit: a root whose screen starts hidden is fed before it is created, and the slots, which copy these
    // callbacks into their cells, would otherwise never see them.
    Inventory::SlotHandling::Bind(
        *UpdateComponent(presetSlotsComponent), this,
        {&Root::OnClick, &Root::OnDoubleClick, &Root::OnDrag, &Root::OnDragEnd, &Root::OnDrop});
    classUpgradeButton->InitState().OnClick = {this, &PresetRootUIComponent::OnClassClick};
    showHideBackpackButton->InitState().OnClick = {this, &PresetRootUIComponent::OnShowHideBackpackClick};
    dropZone->InitState().OnDrop = {this, &PresetRootUIComponent::OnDropZone};
    classTalentsContainer->InitState().OnClick = {this, &PresetRootUIComponent::OnTalentClicked};
    classSkillPreviews->InitState().OnSkillClick = {this, &PresetRootUIComponent::OnSkillClicked};
}

void PresetRootUIComponent::OnDefined() {
    {
        // Looked up once and kept as pointers: UpdateShowcase and UpdateClassButton use them
        // without asking the registries again. The inner scope ends the edit before the children
        // are fed.
        const auto edit = UpdateInternalState();
        edit->ClassUpgradeModifierEntry = &classUpgradeExperienceModifiersPresetRegistry->GetSingleton();
        edit->BattleConfigEntry = &battleConfigRegistry->GetSingleton();
    }
    // Has to be made before UpdateSlots, which hands it on to the slots component.
    slotRegistries = Inventory::InventorySlotRegistries::Make(
        *itemPreviewRegistries, classConfigRegistry, classVisualRegistry, armorRegistry, leaderboardVisualRegistry,
        Handle<Core::ITimeProvider>(timeProvider), Ref<UI::IScreenInput>(screenInput));
    // Feeds the slots once whatever the screen is; after this, OnStateChanges feeds them only
    // while the screen is active.
    UpdateSlots();
    // A drop beside the slots sends the item to the pockets, as a double tap does.
    UpdateComponent(dropZone)->SlotData = {.Reference = {.Container = State::ContainerReference::Pockets}};
    UpdateComponent(previewComponent)->Input = Ref<UI::IScreenInput>(screenInput);
}

Core::ClassId PresetRootUIComponent::CurrentClassId() const {
    // Gives a default id until the class state has arrived.
    return currentState.PlayerClassState ? currentState.PlayerClassState->CurrentClassId : Core::ClassId();
}

void PresetRootUIComponent::UpdateSlots() {
    const auto edit = UpdateComponent(presetSlotsComponent);
    edit->PlayerInventory = currentState.InventoryState;
    edit->PlayerConsumableState = currentState.PlayerConsumableState;
    edit->PlayerClassState = currentState.PlayerClassState;
    edit->BeltRegistry = beltRegistry;
    edit->Registries = slotRegistries;
    edit->DragState.Input = Ref<UI::IScreenInput>(screenInput);
    // Without a drag or selection state an empty handle is written, which clears whatever an
    // earlier feed left there.
    edit->DragState.DraggedItem = currentState.DragAndDropState ? currentState.DragAndDropState->DraggedComponent
                                                                : Handle<UI::DragCellUIComponent>();
    edit->SelectedElement = currentState.SelectionState ? currentState.SelectionState->SelectedElement
                                                        : Handle<Model::IInventorySelectionElement>();
}

void PresetRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::Preset;
    // Entered only when the screen is switched, so becoming the back target, starting the preview
    // and claiming the preview provider happen once for each opening. The same calls with active
    // false undo them on closing.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        UpdateInternalState()->IsActive = active;
        UpdateComponent(previewComponent, {.IsActive = active,
                                           .Input = Ref<UI::IScreenInput>(screenInput),
                                           .PreviewCamera = presetPreviewProvider->PreviewCamera,
                                           .RootRect = presetPreviewProvider->RootRect});
        presetPreviewProvider->SetPreviewTarget(active, Handle<Component>(this));
    }
    // The closing pass returns here too, so the switching above has to come first. While the
    // screen is off, the children keep what they were last fed.
    if (!active) {
        return;
    }
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    // An unknown player or unit gives a default state, so the status and the showcase are fed in
    // any case.
    const Battle::UnitState unit =
        currentState.UnitStates ? currentState.UnitStates->GetOrDefault(playerId) : Battle::UnitState();
    UpdateComponent(unitStatusComponent,
                    unitStatusRegistries->Status(unit, currentState.LeaderboardsState, currentState.PlayerState));
    UpdateSlots();
    UpdateShowcase(unit.HealthState);

    const Core::ClassId classId = CurrentClassId();
    const Rules::ClassEntry& classEntry = classConfigRegistry->Get(classId);
    UpdateClassButton();
    UpdateBackpackLoad();
    // Without a presentation state the backpack counts as shown, just as OnShowHideBackpackClick
    // takes it.
    UpdateComponent(showHideBackpackButton)->IsActive =
        !(currentState.PlayerPresentationState && currentState.PlayerPresentationState->IsBackpackHidden);
    {
        UI::EquatableList<Core::ClassTalentId> talents;
        talents.AddRange(classEntry.TalentIds);
        UpdateComponent(classTalentsContainer, {.Talents = talents,
                                                .LocalizationProvider = localizationProvider,
                                                .ClassTalentVisualRegistry = classTalentVisualRegistry});
    }
    {
        UI::EquatableList<Core::SkillId> skills;
        skills.AddRange(
            Rules::ClassUtils::GetPreviewSkills(*currentState.PlayerClassState, classId, *classConfigRegistry));
        // A skill that the class's rank has not unlocked yet is greyed, by the rule by which the battle's skill button
        // shows it locked: the class's rank below the rank that unlocks it.
        const int rank = Rules::ClassUtils::GetClassRank(*currentState.PlayerClassState, classId);
        UI::EquatableList<Core::SkillId> locked;
        for (const Core::SkillId skill : skills) {
            // For a skill that needs rank 5, a class of rank 4 locks it and one of rank 5 does
            // not.
            if (rank < Rules::ClassUtils::GerRequiredClassRank(classEntry, skill)) {
                locked.Add(skill);
            }
        }
        UpdateComponent(classSkillPreviews, {.SkillIds = skills,
                                             .DisabledSkillIds = std::move(locked),
                                             .FractionId = classEntry.UnitParameters.Fraction,
                                             .LocalizationProvider = localizationProvider,
                                             .SkillVisualRegistry = skillVisualRegistry,
                                             .FractionVisualRegistry = fractionVisualRegistry});
    }
    const auto edit = UpdateInternalState();
    edit->CurrentHealth = unit.HealthState.CurrentHealth;
    // OnRender decides by this list whether the talents are shown, so a class without talents
    // hides the block.
    edit->ClassTalentIds = UI::SharedList<Core::ClassTalentId>(classEntry.TalentIds);
}

// Works out the summary figures from three sources: the battle parameters, the weapon in the
// unit's items and the health passed in by the caller.
void PresetRootUIComponent::UpdateShowcase(const Battle::UnitHealthState& health) {
    // Missing parameters are replaced by default ones, so the figures are calculated even before
    // the battle has sent any.
    const Battle::UnitBattleParametersState parameters = currentState.PlayerBattleParameters
                                                             ? currentState.PlayerBattleParameters->Parameters()
                                                             : Battle::UnitBattleParametersState();
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    // The damage figure is taken from Weapon1 alone.
    const Rules::WeaponSlot weapon = currentState.UnitItems
                                         ? currentState.UnitItems->GetOrDefault(playerId).WeaponPreset.Weapon1
                                         : Rules::WeaponSlot();
    const auto edit = UpdateComponent(presetShowcaseComponent);
    edit->GearScore = Battle::UnitUIUtils::CalculateGearScore(parameters);
    if (const Rules::WeaponEntry* entry = weaponRegistry->TryGet(weapon.Id)) {
        edit->DPS = Rules::WeaponUtils::CalculateDamagePerSecond(*entry, weapon.Rank, weapon.Rarity);
    }
    // The current health goes in beside the maximum, so the armor shown has to be worked out again
    // when the health changes and not only when the equipment does. BattleConfigEntry is the
    // pointer set in OnDefined.
    edit->Armor = PresetShowcaseUtils::CalculateArmor(
        parameters.ArmorParameter.Value, parameters.ArmorMultiplierParameter.Value, health.CurrentHealth,
        parameters.MaxHealthParameter.Value, internalState.BattleConfigEntry->DamageParameters);
    edit->Speed = parameters.MoveSpeedParameter.Value;
}

void PresetRootUIComponent::UpdateClassButton() {
    // This root only gathers the inputs; Feed fills the button's state from them. The class
    // states, the notifiers and the inventory all go in together, so a change in any of them
    // reaches the button by the next pass through here.
    classUpgradeButtonRegistries->Feed(
        *UpdateComponent(classUpgradeButton), Ref<Rules::IPlayerItems>(playerItems),
        internalState.ClassUpgradeModifierEntry, Handle<Notifiers::ActiveNotifiersProvider>(activeNotifiersProvider),
        currentState.PlayerClassState, currentState.PlayerClassProgressState, currentState.PlayerClassStatsState,
        currentState.ActiveNotifiersState, currentState.InventoryState);
}

void PresetRootUIComponent::UpdateBackpackLoad() {
    // The load widget is optional, and without an inventory it keeps its last values.
    if (!backpackLoadComponent || !currentState.InventoryState) {
        return;
    }
    const State::PlayerInventoryState& inventory = *currentState.InventoryState;
    const int capacity =
        Rules::PlayerInventoryExtension::GetBackpackCapacity(inventory, *backpackRegistry, *itemRegistry).Effective;
    const State::SlotList& pockets = inventory.Pockets.Items;
    int taken = 0;
    // The list holds the pockets' own slots first and those of the backpack after them, so the
    // count starts at PocketSlotsCount. If that were 5 and the capacity 10, indexes 5 to 14 would
    // be looked at, while a list of only 12 slots would end the count at index 11.
    for (int index = State::PlayerInventoryConfig::PocketSlotsCount;
         index < State::PlayerInventoryConfig::PocketSlotsCount + capacity && index < CountOf(pockets); ++index) {
        taken += State::IsEmpty(pockets[static_cast<std::size_t>(index)]) ? 0 : 1;
    }
    // The maximum is the capacity, not the number of slots looked at: 3 filled slots in a backpack
    // of 10 give 3 out of 10.
    UpdateComponent(backpackLoadComponent,
                    {.CurrentValue = static_cast<float>(taken), .MaxValue = static_cast<float>(capacity)});
}

void PresetRootUIComponent::OnRender() {
    // Set before the return, so that the pass that closes the screen still hides it.
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const bool hasBackpack = currentState.InventoryState &&
                             !State::IsEmpty(State::GetPresetSlot(*currentState.InventoryState, PresetSlot::Backpack));
    // Taking the backpack off hides the button but resets nothing: the hidden flag in the
    // presentation state stays as the player left it.
    showHideBackpackButton->Owner().SetActive(hasBackpack);
    classTalentToggler->SetVisible(!internalState.ClassTalentIds.IsEmpty());
}

void PresetRootUIComponent::Back() {
    // Nothing is closed here directly. The new screen comes back through the state, and
    // OnStateChanges then gives up the back target and the preview.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void PresetRootUIComponent::OnClick(Inventory::InventorySlotUIComponent& slot) {
    // A tap that has brought up an item's tooltip is dealt with; only the others go on to the
    // check for a locked slot.
    if (Inventory::SlotHandling::ShowItemTooltip(*store, slot)) {
        return;
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    // The cast holds because slot ids of the preset container are PresetSlot values; for a slot of
    // another container it would name the wrong one.
    const auto slotId = static_cast<PresetSlot>(slot.ContainerSlotData().Reference.SlotId);
    if (Rules::ClassUtils::IsPresetSlotAvailable(classes, *classConfigRegistry, slotId)) {
        return;
    }
    const int requiredRank = Rules::ClassUtils::GetRequiredRankForSlot(classes, *classConfigRegistry, slotId);
    // A negative rank means that there is no rank to name, so the tap is passed over in silence.
    if (requiredRank >= 0) {
        ShowSlotLockMessage(slot, requiredRank, classes);
    }
}

void PresetRootUIComponent::ShowSlotLockMessage(const Inventory::InventorySlotUIComponent& slot, int requiredRank,
                                                const State::PlayerClassState& classState) {
    const Handle<Dialogs::TextPopupSource>& source = slot.TextPopupSource();
    // The group need not be a ScreenGroup; if it is not, the cast gives null and the popup gets an
    // empty root.
    auto* screenGroup = dynamic_cast<UI::ScreenGroup*>(&Group());
    // The rank goes in twice: written into the text, and as data in RequiredRank together with the
    // class it applies to. A slot without a popup source has its message put at the zero position
    // with the Center anchor.
    store->Dispatch(Model::TextPopupChangedEvent{
        .Text = FormatText(localizationProvider->GetLocalizedString(weaponLockedByClassRankId), requiredRank),
        .Position = source ? source->GetPosition() : Vector3{},
        .Root = screenGroup ? Handle<GroupComponent>(screenGroup) : Handle<GroupComponent>(),
        .Anchor = source ? source->Anchor() : Model::TextPopupAnchor::Center,
        .RequiredRank = {.IsActive = true, .Id = classState.CurrentClassId, .Rank = requiredRank}});
}

Inventory::SlotMoves PresetRootUIComponent::Moves() {
    // Made anew for each use and not kept, so each move is judged by the blockers in the state at
    // that moment.
    return Inventory::SlotMoves(*store, *localizationProvider, *playerItems,
                                {*itemRegistry, *backpackRegistry, *beltRegistry}, currentState.PlayerBlockersState,
                                cantChangeWeaponWhenActionInProgressId);
}

// Sends the item of the tapped slot to the other side: first the check, then the move inside an
// update of both containers, and last the dispatch of the results.
void PresetRootUIComponent::OnDoubleClick(Inventory::InventorySlotUIComponent& slot) {
    const State::SlotReference source = slot.ContainerSlotData().Reference;
    // An active container names its LeftContainer as the target; without that state the item goes
    // to the pockets.
    const State::ContainerReference target = currentState.ActiveUIContainerState
                                                 ? currentState.ActiveUIContainerState->LeftContainer
                                                 : State::ContainerReference::Pockets;
    // Tested before the containers are opened for an update, so a refused move leaves nothing to
    // dispatch.
    if (!Moves().CanMoveToContainer(source, target)) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> sourceContext = playerItems->GetContainer(source.Container);
    const Ref<State::IStoreContainerUpdateContext> targetContext = playerItems->GetContainer(target);
    // Both scopes stay open across the whole move, so that each container's changes are dispatched
    // when its scope closes and not after each step.
    ClosingScope<> sourceUpdate = sourceContext->DispatchOnClose();
    ClosingScope<> targetUpdate = targetContext->DispatchOnClose();
    State::MoveStackOrSwapItemsToSuitableSlots(*sourceContext, source.SlotId, *targetContext, false);
    // Only the belt needs this second step. It runs after the belt itself has been moved and
    // before either scope closes, so the belt and its items go out in the same updates.
    if (source.SlotId == BeltSlot) {
        Preset::CompressOrMoveItemsFromBelt(*sourceContext, *targetContext, 0);
    }
    store->Dispatch(UI::InfoTooltipClearedEvent{});
    // Closed by hand to fix the order: the tooltip is cleared first, then the target is
    // dispatched, then the source.
    targetUpdate.Close();
    sourceUpdate.Close();
}

void PresetRootUIComponent::OnDrag(UI::DragCellUIComponent& cell) {
    Inventory::SlotHandling::BeginDrag(*store, cell);
}

void PresetRootUIComponent::OnDragEnd(UI::DragCellUIComponent& /*cell*/) {
    Inventory::SlotHandling::EndDrag(*store);
}

void PresetRootUIComponent::OnDrop(UI::DropCellUIComponent& dropCell) {
    // The drop cell is only the target; the item comes from the cell held in DragAndDropState. The
    // lambda supplies this screen's own test, whether the preset may take the source item in that
    // very slot.
    Moves().DropOnSlot(Inventory::SlotHandling::DraggedCell(currentState.DragAndDropState), dropCell,
                       [](const Inventory::SlotMoves& moves, State::SlotReference source, State::SlotReference target) {
                           return Preset::CanSetItemToPreset(moves.PlayerItems(), source, target.SlotId,
                                                             moves.ItemRegistries());
                       });
}

// Nothing moves when the item is dropped beside the slots of its own container.
void PresetRootUIComponent::OnDropZone(UI::DropCellUIComponent& dropCell) {
    const Handle<UI::DragCellUIComponent> dragged = Inventory::SlotHandling::DraggedCell(currentState.DragAndDropState);
    // The target is the SlotData that OnDefined gave the zone. As that names Pockets, a cell
    // dragged from the preset is moved, while one dragged from the pockets stays where it is.
    const State::ContainerReference target = dropCell.SlotData().Reference.Container;
    if (dragged && dragged->SlotData().Reference.Container != target) {
        Moves().DropInZone(dragged, target);
    }
}

void PresetRootUIComponent::OnClassClick(ScreenType targetScreen) {
    // The class goes out in the same dispatch as the screen and ahead of it, so the target screen
    // does not open on a class chosen earlier.
    store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = CurrentClassId()},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = targetScreen});
}

void PresetRootUIComponent::OnShowHideBackpackClick() {
    // With no presentation state the backpack counts as visible, so the first tap sends IsHidden
    // true.
    const bool hidden = currentState.PlayerPresentationState && currentState.PlayerPresentationState->IsBackpackHidden;
    store->Dispatch(State::PlayerPresentationBackpackHideStateChangedEvent{.IsHidden = !hidden});
}

void PresetRootUIComponent::OnInfoClick() {
    // This sets the notification and not the active screen, so the preset screen stays active
    // meanwhile.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerInfo});
}

void PresetRootUIComponent::OnTalentClicked(Canvas::RectTransform& rect, Core::ClassTalentId talentId) {
    // The class id goes with the talent, so the tooltip is tied to the class that is current at
    // the tap.
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(*store,
                                                      MakeRef<UI::TalentTooltipData>(talentId, CurrentClassId()), rect);
}

void PresetRootUIComponent::OnSkillClicked(Skills::SkillPreviewUIComponent& preview) {
    const Core::ClassId classId = CurrentClassId();
    const Core::FractionId fraction = classConfigRegistry->Get(classId).UnitParameters.Fraction;
    // The tooltip is placed by the preview's rectangle, so a preview without one shows none.
    if (preview.RootRect()) {
        Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
            *store, MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, classId), *preview.RootRect());
    }
}

void PresetRootUIComponent::OnCustomizationClick() {
    const State::CustomizationState& worn = *currentState.CustomizationState;
    // The preview is loaded with the looks worn, so the screen opens on what the player has on and
    // keeps nothing tried on during an earlier visit. None selects the tab that shows all kinds,
    // and the last event records that the way back leads to the preset screen. All six events go
    // out in one dispatch.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Customization},
                    Model::PreviewCustomizationSelectedTypeChangedEvent{.SelectedType = Rules::CustomizationType::None},
                    Model::PreviewCustomizationHeadSelectedEvent{{.Id = worn.HeadId}},
                    Model::PreviewCustomizationSuitSelectedEvent{{.Id = worn.SuitId}},
                    Model::PreviewCustomizationBackpackSelectedEvent{{.Id = worn.BackpackId}},
                    Model::PreviewCustomizationReturnToPresetChangedEvent{.IsReturnToPreset = true});
}

} // namespace Orvane::Client::Loadout
