/*
 * Runs the battle HUD: it spreads the game's state over the child widgets and turns their clicks
 * into store events or messages. OnDefined caches configuration and OnCreate connects the widgets'
 * callbacks. OnStateChanges first works out whether the HUD is active and who the player is, then
 * updates the weapon and skill widgets, and goes on to the others only while no screen is open.
 * OnRender applies visibility and input to the whole group. The click handlers read the same
 * current state and check for blocked input, locks and cooldowns, as each case needs, before they
 * send anything.
 */
#include "client/battle_hud/hud_root.h"

#include <fmt/format.h>

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/input/aim_joysticks.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/hud/team_signals/team_signal_widgets.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/battle_hud/status_widgets.h"
#include "client/battle_hud/target_unit_panel.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/class_rank/class_upgrade_button_registries.h"
#include "client/common/scene_helpers.h"
#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_tooltip.h"
#include "client/dialogs/popups.h"
#include "client/inventory/container_screens.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/quick_slots.h"
#include "client/items/durability_indicator.h"
#include "client/location_state/location_modifiers.h"
#include "client/location_state/location_progress.h"
#include "client/minimap/minimap_hints.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/minimap_view.h"
#include "client/notifiers/notifiers.h"
#include "client/shop_screens/shop_button.h"
#include "client/skills/skill_block_utils.h"
#include "client/skills/skill_buttons.h"
#include "client/skills/skill_view.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/additional_level_data.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/content_delivery/download_state.h"
#include "model/flow/load_operations_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/global_map/global_map_node_utils.h"
#include "model/items/active_ui_container_state.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/runtime_location_state.h"
#include "model/match/battle_ticket.h"
#include "model/match/location_requests.h"
#include "model/meta_store/event_queue_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/device/device.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/diaries/diary_registry.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/containers/container_updates.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_location_state.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::HUD {
using State::PresetSlot;

namespace {

// An empty member means that nothing usable is in that place: no inventory, an empty slot or a
// broken weapon.
struct WeaponPair {
    std::optional<State::Item> InHand;
    std::optional<State::Item> Offered;
};

// The weapon in hand and the one offered for a swap; a broken weapon counts as none.
WeaponPair GetWeaponsByPresetIndexState(const State::PlayerInventoryState* inventory,
                                        const Configuration::ItemRegistry& items,
                                        const Rules::WeaponPresetIndex& presetIndex) {
    const auto usable = [&](PresetSlot slot) -> std::optional<State::Item> {
        if (!inventory) {
            return std::nullopt;
        }
        const State::Slot item = State::GetPresetSlot(*inventory, slot);
        // The order matters: the slot is tested for an item before IsEmpty and IsBroken
        // dereference it.
        if (!item || State::IsEmpty(*item) || Rules::InventoryUtils::IsBroken(*item, items)) {
            return std::nullopt;
        }
        return item;
    };
    const auto main = usable(PresetSlot::Weapon);
    const auto second = usable(PresetSlot::Weapon2);
    // With a sword in Weapon and a bow in Weapon2, the Main index gives sword in hand and bow
    // offered, and any other index the reverse. A broken sword under Main leaves the hand empty;
    // the bow does not move up to fill it.
    return presetIndex == Rules::WeaponPresetIndex::Main ? WeaponPair{main, second} : WeaponPair{second, main};
}

} // namespace

// UpdateProgressWidgets and IsEnoughReputationForPvP dereference BattleConfigEntry without a test,
// so this has to run before the first state change or click. The entries are kept as pointers into
// the registries, not as copies.
void HUDRootUIComponent::OnDefined() {
    internalState.BattleConfigEntry = &battleConfigRegistry->GetSingleton();
    internalState.ClassUpgradeModifierEntry = &classUpgradeModifiersPresetRegistry->GetSingleton();
    preview = itemPreviewRegistries->Preview();
}

// Gives 0 both when the class state is absent and when the current class has no rank recorded, so
// callers can compare the result with a required rank directly.
int HUDRootUIComponent::CurrentClassRank() const {
    if (!currentState.PlayerClassState) {
        return 0;
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    return classes.ClassRanks.GetOrDefault(classes.CurrentClassId, 0);
}

// OnStateChanges calls this before its early return, so the weapon and skill widgets are also told
// when the HUD goes inactive. It reads internalState.IsActive and internalState.PlayerState, which
// must be set by then.
void HUDRootUIComponent::UpdateWeaponWidgets() {
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    // Without a player or a unit items state, a default UnitItemsState is used, and its
    // PresetIndex decides which weapon counts as the one in hand.
    const Battle::UnitItemsState items =
        currentState.UnitItems ? currentState.UnitItems->GetOrDefault(playerId) : Battle::UnitItemsState();
    const Battle::UnitAttackState attack =
        currentState.PlayerAttack ? currentState.PlayerAttack->Attack() : Battle::UnitAttackState();
    const WeaponPair weapons =
        GetWeaponsByPresetIndexState(currentState.PlayerInventoryState.State.Get(), *itemRegistry, items.PresetIndex);
    {
        // The block ends this edit's lifetime before the skills widget's edit, which has the same
        // name, begins.
        const auto edit = UpdateComponent(activeWeaponComponent);
        edit->IsActive = internalState.IsActive;
        edit->HasWeapon = weapons.InHand.has_value();
        edit->WeaponItem = weapons.InHand.value_or(State::Item());
        edit->AttackCooldown = attack.AttackCooldown;
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->Preview = preview;
    }
    const Core::ClassId classId = internalState.PlayerState.ClassData.Id;
    // Until the player's unit has a class, the skills widget keeps its previous properties. The
    // class comes from the unit in battle here, not from PlayerClassState.
    if (classId == Core::ClassId()) {
        return;
    }
    const Rules::ClassEntry* classEntry = classConfigRegistry->TryGet(classId);
    const auto edit = UpdateComponent(skillsComponent);
    edit->IsActive = internalState.IsActive;
    edit->ClassId = classId;
    // An unknown class gives the widget a null fraction visual, because the fraction is read from
    // the class entry.
    edit->FractionVisualEntry =
        classEntry ? fractionVisualRegistry->TryGet(classEntry->UnitParameters.Fraction) : nullptr;
    // The widget receives the address of the camera's transform, so that transform has to outlive
    // the widget's use of it.
    edit->MainCamera = &mainCamera->GetTransform();
    edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
    edit->AimState = currentState.SkillAimState;
    edit->PlayerClassState = currentState.PlayerClassState;
    edit->PlayerInventoryState = currentState.PlayerInventoryState;
    edit->UnitSkillsState =
        currentState.PlayerSkills ? currentState.PlayerSkills->Skills().Skills : Battle::UnitSkillsState();
    edit->ItemRegistry = itemRegistry;
    edit->ItemModifierElementalRegistry = itemModifierElementalRegistry;
    edit->SkillRegistry = skillRegistry;
    edit->SkillVisualRegistry = skillVisualRegistry;
    edit->WeaponRegistry = weaponRegistry;
    edit->UIGeneralRegistry = uiGeneralRegistry;
    edit->ClassRegistry = classConfigRegistry;
    edit->ClassVisualRegistry = classVisualRegistry;
    edit->FractionVisualRegistry = fractionVisualRegistry;
    edit->MulticlassVisualRegistry = multiclassVisualRegistry;
    edit->LeaderboardVisualRegistry = leaderboardVisualRegistry;
    edit->RankVisualRegistry = rankVisualRegistry;
}

// The PvP toggle and the class's experience bar.
void HUDRootUIComponent::UpdateProgressWidgets() {
    const Rules::BattleConfigEntry& battle = *internalState.BattleConfigEntry;
    // Updated before the class state is tested, because the PvP toggle needs only the battle
    // configuration, the player's unit and the reputation.
    UpdateComponent(pvpComponent, {.IsActive = internalState.PlayerState.IsPvPModeActive,
                                   .IsLocked = !IsEnoughReputationForPvP(),
                                   .UnlockLevel = battle.UnlockPVPLevel,
                                   .UnlockFractionId = battle.UnlockPVPFractionId,
                                   .LocalizationProvider = localizationProvider,
                                   .FractionVisualRegistry = fractionVisualRegistry});
    if (!currentState.PlayerClassState) {
        return;
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const Core::ClassId classId = classes.CurrentClassId;
    const int level = Rules::ClassUtils::GetClassLevel(classes, classId);
    const int experience =
        currentState.PlayerClassProgressState
            ? Rules::ClassUtils::GetClassLevelExperience(*currentState.PlayerClassProgressState, classId)
            : 0;
    const Rules::ClassEntry* classEntry = classConfigRegistry->TryGet(classId);
    // The experience table is found in two steps, from class to LevelConfig and from there to the
    // table. If either is missing, levels is null and MaxValue becomes 0.
    const Rules::ClassLevelExperienceEntry* levels =
        classEntry ? classLevelExperienceRegistry->TryGet(classEntry->LevelConfig) : nullptr;
    UpdateComponent(experienceComponent,
                    {.CurrentValue = static_cast<float>(experience),
                     .MaxValue = levels ? static_cast<float>(Rules::GetNextLevelExperience(*levels, level)) : 0.0f,
                     .CurrentLevel = level,
                     .PlayerState = currentState.PlayerState});
}

// The location's quest is reached through its kind. An unknown location or kind gives a default
// quest id, and the widgets are still updated, so nothing from the previous location stays in
// them.
void HUDRootUIComponent::UpdateLocationWidgets(Core::LocationId location) {
    const Rules::LocationEntry* entry = locationRegistry->TryGet(location);
    const Rules::LocationKindEntry* kind = entry ? locationKindRegistry->TryGet(entry->LocationKind) : nullptr;
    {
        const auto progress = UpdateComponent(locationProgressComponent);
        // Maze locations hide this widget by a flag; its other properties are filled all the same.
        progress->IsHidden = mazeLocationsService->IsMazeLocation(location);
        progress->LocationQuestId = kind ? kind->LocationQuestId : Core::LocationQuestId();
        // Without a ticket the widget gets a default one, while the minimap preview in
        // OnStateChanges receives an empty optional instead.
        progress->BattleTicket = battleTicket ? *battleTicket : Model::BattleTicket();
        progress->PlayerInGame = currentState.PlayerInGameState;
        progress->LocationProgress = currentState.LocationProgressState;
        progress->ActivityKeysState = currentState.ActivityPointsState;
        progress->LocalizationProvider = localizationProvider;
        progress->LocationQuestVisualRegistry = locationQuestVisualRegistry;
        progress->PlayerState = currentState.PlayerState;
    }
    UpdateComponent(killProgressComponent)->Progress = currentState.KillsToSpawnOpponentsProgressState;
    const auto modifiers = UpdateComponent(locationModifiersUIComponent);
    modifiers->LocationModifierEffects = currentState.LocationModifierEffectsState;
    modifiers->LocationModifierVisualRegistry = locationModifierVisualRegistry;
}

void HUDRootUIComponent::OnLocationModifierClick(const Ref<LocationState::LocationModifierTooltipData>& tooltipData,
                                                 const Handle<Canvas::RectTransform>& rectTransform) {
    // The tooltip is placed beside the clicked rectangle, which is dereferenced below, so without
    // one there is nothing to show it next to.
    if (!rectTransform) {
        return;
    }
    store->Dispatch(UI::InfoTooltipDataChangedEvent(UI::InfoTooltipTarget::Beside(*rectTransform), tooltipData));
}

// Callbacks are connected once here, most of them through InitState, and OnStateChanges supplies
// the changing data later. The team signal button is the exception: UpdateTeamSignalButton sets
// its callback with the rest of its properties.
void HUDRootUIComponent::OnCreate() {
    locationModifiersUIComponent->InitState().OnModifierClick = {this, &HUDRootUIComponent::OnLocationModifierClick};
    UpdateComponent(minimapComponent)->OnClick = {this, &HUDRootUIComponent::OnGoToGlobalMap};
    // Press and release of the weapon button go to one handler and differ only in the flag, so a
    // held attack lasts until the release arrives.
    activeWeaponComponent->InitState().OnPointerDown = {this, [this] { OnAttackStateChanged(true); }};
    activeWeaponComponent->InitState().OnPointerUp = {this, [this] { OnAttackStateChanged(false); }};
    interactComponent->InitState().OnPointerDown = {this, &HUDRootUIComponent::OnInteractClick};
    activePocketComponent->InitState().OnPointerDown = {this, &HUDRootUIComponent::OnSecondWeaponClick};
    skillsComponent->InitState().OnPointerDown = {this, &HUDRootUIComponent::OnSkillDown};
    skillsComponent->InitState().OnPointerUp = {this, &HUDRootUIComponent::OnSkillUp};
    skillsComponent->InitState().OnDrag = {this, &HUDRootUIComponent::OnSkillDrag};
    quickSlots->InitState().OnClick = {this, &HUDRootUIComponent::OnQuickSlotClick};
    downloadButtonUIComponent->InitState().OnClick = {this, &HUDRootUIComponent::OnDownloadClick};
    pvpComponent->InitState().OnClick = {this, &HUDRootUIComponent::OnPVPModeClick};
    shopButton->InitState().OnClick = {this, &HUDRootUIComponent::OnShopClick};
    classUpgradeButton->InitState().OnClick = {this, &HUDRootUIComponent::OnClassClick};
    presetButton->OnClick.Subscribe(this, [this] { OnGoToPreset(); });
    sideMenuButton->OnClick.Subscribe(this, [this] { OnSideMenu(); });
}

void HUDRootUIComponent::OnEnabled() {
    rootGroup->SetInteractable(true);
}

// The pointer blocking is dropped as well, so that a disabled HUD does not catch touches meant for
// what lies beneath it. OnEnabled leaves that setting alone; OnRender puts it back from IsActive.
void HUDRootUIComponent::OnDisabled() {
    rootGroup->SetInteractable(false);
    rootGroup->SetBlocksPointer(false);
}

// Looks at the whole preset, not just the weapons, and stops at the first broken item. Empty slots
// and an absent inventory count as not broken.
bool HUDRootUIComponent::HasBrokenPresetItem() const {
    if (!currentState.PlayerInventoryState) {
        return false;
    }
    for (const State::Slot& item : currentState.PlayerInventoryState->Preset.Items) {
        if (item && !State::IsEmpty(*item) && Rules::InventoryUtils::IsBroken(*item, *itemRegistry)) {
            return true;
        }
    }
    return false;
}

void HUDRootUIComponent::OnStateChanges() {
    // A missing ScreenState counts as no open screen, so the HUD is active by default.
    internalState.IsActive =
        !currentState.ScreenState || currentState.ScreenState->ActiveScreen == Rules::ScreenType::None;
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    // Has to be set before UpdateWeaponWidgets, which takes the class id from it. A player with no
    // entry in UnitStates gets the default state.
    internalState.PlayerState =
        currentState.UnitStates ? currentState.UnitStates->GetOrDefault(playerId) : Battle::UnitState();
    UpdateWeaponWidgets();
    // With a screen open, the remaining widgets keep their last values and the work of updating
    // them is saved; OnRender makes the whole group transparent and unresponsive.
    if (!internalState.IsActive) {
        return;
    }
    UpdateComponent(
        unitStatusComponent,
        {.UnitState = internalState.PlayerState,
         .UnitEffects = currentState.PlayerEffects ? currentState.PlayerEffects->Effects() : Battle::UnitEffectsState(),
         .LeaderboardsState = currentState.LeaderboardsState,
         .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
         .Registries = unitStatusRegistries->Registries(),
         .PlayerState = currentState.PlayerState});
    const Core::QuestId trackedQuest =
        currentState.QuestTrackingRuntimeState
            ? Model::QuestTrackingUtils::GetCurrentTrackingQuest(*currentState.QuestTrackingRuntimeState)
            : Core::QuestId();
    // ActiveQuest is null when nothing is tracked or the registry does not know the quest. The
    // minimap and the interact button below both take this pointer, so it is settled before them.
    internalState.ActiveQuest = trackedQuest == Core::QuestId() ? nullptr : questRegistry->TryGet(trackedQuest);
    const Core::LocationId location =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    // The minimap stays inactive until the game logic has loaded, whatever the other properties
    // hold.
    UpdateComponent(minimapComponent, {.IsActive = loadOperationsState->IsGameLogicLoaded,
                                       .CurrentQuest = internalState.ActiveQuest,
                                       .DiariesState = currentState.DiariesState,
                                       .PlayerLocationState = currentState.PlayerLocationState,
                                       .LocationProgress = currentState.LocationProgressState,
                                       .LocationExitBlockState = currentState.LocationExitBlockState,
                                       .Icons = currentState.ActiveMinimapIconsState,
                                       .RuntimeLocationState = currentState.RuntimeLocationsState,
                                       .MinimapRegistry = minimapRegistry,
                                       .LocationMinimapRegistry = locationMinimapRegistry,
                                       .MinimapIconsRegistry = minimapIconsRegistry,
                                       .MinimapOffMapIconsRegistry = minimapOffMapIconsRegistry,
                                       .GlobalMapNodeRegistry = globalMapNodeRegistry,
                                       .LocationRegistry = locationRegistry,
                                       .GlobalMapProvider = globalMapProvider,
                                       .Target = Handle<Battle::CameraTarget>(target),
                                       .Camera = Handle<Battle::MainCamera>(mainCamera),
                                       .ReputationRestrictionsProvider = restrictionsProvider});

    // The battle stops choosing targets for a dead player and leaves the last one standing: the dead attack nothing.
    const bool isDead = internalState.PlayerState.LifeCycleType == Battle::LifeCycleType::Dead;
    // A dead player's target becomes the default id, so the lookup below is made with that id
    // instead of the last target's.
    const Relay::NetworkObjectId targetId = currentState.PlayerAttackTargetState && !isDead
                                                ? currentState.PlayerAttackTargetState->AttackTargetId
                                                : Relay::NetworkObjectId();
    Battle::UnitState targetState;
    // A target that has left UnitStates, or a missing UnitStates, falls back to the empty unit
    // state, so the panel does not go on showing a unit that is gone.
    if (!currentState.UnitStates || !currentState.UnitStates->TryGetValue(targetId, targetState)) {
        targetState = internalState.EmptyUnitState;
    }
    internalState.TargetState = targetState;
    const bool isElite = targetState.IsElite;
    // Exactly one of the two panels is active at a time, and only that one is updated below. When
    // the target changes from a normal to an elite unit, the normal panel is switched off with its
    // old content still in it.
    eliteTargetUnitComponent->Owner().SetActive(isElite);
    targetUnitComponent->Owner().SetActive(!isElite);
    UpdateComponent(
        isElite ? eliteTargetUnitComponent : targetUnitComponent,
        {.GlobalMapState = currentState.GlobalMapState,
         .PlayerLocationState = currentState.PlayerLocationState,
         .NodeTier = CurrentNodeTier(location),
         .Id = targetId,
         .UnitState = targetState,
         .UnitEffects = currentState.TargetEffects ? currentState.TargetEffects->Effects() : Battle::UnitEffectsState(),
         .AdditionalLevel = additionalLevelData ? additionalLevelData->Value : 0,
         .ClassConfigRegistry = classConfigRegistry,
         .UnitVisualRegistry = unitVisualRegistry,
         .PlayerState = currentState.PlayerState,
         .ClassVisualRegistry = classVisualRegistry,
         .LeaderboardVisualRegistry = leaderboardVisualRegistry,
         .RankVisualRegistry = rankVisualRegistry,
         .EffectVisualConfigRegistry = effectVisualConfigRegistry,
         .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
         .ElementalVisualRegistry = elementalVisualRegistry});
    UpdateProgressWidgets();
    // Selected by the same helper and index as in UpdateWeaponWidgets, so the pocket button offers
    // the counterpart of the weapon shown in hand.
    const WeaponPair weapons =
        GetWeaponsByPresetIndexState(currentState.PlayerInventoryState.State.Get(), *itemRegistry,
                                     currentState.UnitItems ? currentState.UnitItems->GetOrDefault(playerId).PresetIndex
                                                            : Rules::WeaponPresetIndex());
    {
        const auto pocket = UpdateComponent(activePocketComponent);
        pocket->PlayerAttackState =
            currentState.PlayerAttack ? currentState.PlayerAttack->Attack() : Battle::UnitAttackState();
        // An empty optional tells the pocket button that there is no usable second weapon.
        pocket->PocketItem = weapons.Offered;
        pocket->PlayerClassState = currentState.PlayerClassState;
        pocket->BattlePlayerInputState = currentState.BattlePlayerInputState;
        pocket->SkillAimState = currentState.SkillAimState;
        pocket->PlayerActionDataState = currentState.PlayerActionState;
        pocket->PlayerConsumableState = currentState.PlayerConsumableState;
        pocket->Preview = preview;
        pocket->ClassConfigRegistry = classConfigRegistry;
        pocket->ClassVisualRegistry = classVisualRegistry;
        pocket->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        pocket->LeaderboardVisualRegistry = leaderboardVisualRegistry;
    }
    {
        const auto interact = UpdateComponent(interactComponent);
        // Interaction is offered only while IsAlive() holds; the target itself is passed on
        // regardless.
        interact->CanInteract = IsAlive();
        interact->InteractionTargetState = currentState.InteractionTargetState;
        interact->InteractionConfigRegistry = interactionVisualRegistry;
        interact->CurrentQuest = internalState.ActiveQuest;
    }
    {
        const auto slots = UpdateComponent(quickSlots);
        slots->IsAlive = IsAlive();
        // Without a consumable state the slots get a default cooldown. OnQuickSlotClick tests the
        // same cooldown again before it uses an item.
        slots->GlobalConsumableCooldown = currentState.PlayerConsumableState
                                              ? currentState.PlayerConsumableState->ConsumableCooldown()
                                              : Battle::CooldownState();
        slots->InventoryState = currentState.PlayerInventoryState;
        slots->Preview = preview;
        slots->BeltRegistry = beltRegistry;
        slots->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
    }
    UpdateLocationWidgets(location);
    // Here a missing ticket stays visible as nullopt, so the preview can tell it from a real one.
    UpdateComponent(minimapLocationPreviewUIComponent,
                    {.IsLoaded = loadOperationsState->IsGameLogicLoaded,
                     .LocationId = location,
                     .BattleTicket = battleTicket ? std::optional(*battleTicket) : std::nullopt,
                     .PlayerLocationState = currentState.PlayerLocationState,
                     .DiariesState = currentState.DiariesState,
                     .LocalizationProvider = localizationProvider,
                     .ReputationRestrictionsProvider = restrictionsProvider,
                     .GlobalMapProvider = globalMapProvider,
                     .LocationRegistry = locationRegistry,
                     .LocationVisualRegistry = locationVisualRegistry,
                     .LocationKindVisualRegistry = locationKindVisualRegistry});
    UpdateTeamSignalButton();
    UpdateComponent(pingUIComponent, {.EventQueueState = currentState.EventQueueState});
    // The battery level is read anew at each update that gets this far; no event of its own drives
    // it.
    UpdateComponent(batteryUIComponent,
                    {.BatteryLevel = Device::BatteryLevel(), .PlayerState = currentState.PlayerState});
    UpdateComponent(knockdownDisablerComponent, {.LifeCycleType = internalState.PlayerState.LifeCycleType});
    UpdateComponent(durabilityIndicator, {.HasBrokenItem = HasBrokenPresetItem()});
    // Feed fills the opened edit from the registries it holds and the player's class, notifier and
    // inventory state passed in here.
    classUpgradeButtonRegistries->Feed(
        *UpdateComponent(classUpgradeButton), playerItems, internalState.ClassUpgradeModifierEntry,
        Handle<Notifiers::ActiveNotifiersProvider>(activeNotifiersProvider), currentState.PlayerClassState,
        currentState.PlayerClassProgressState, currentState.PlayerClassStatsState, currentState.ActiveNotifiersState,
        currentState.PlayerInventoryState);
    {
        const auto shop = UpdateComponent(shopButton);
        shop->ScheduleService = shopScheduleService;
        shop->AvailableOffersService = availableShopOffersService;
        shop->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        shop->LocalizationProvider = localizationProvider;
    }
    // The button shows during a download and stays after a failure, when IsInProgress is false but
    // Error is set, so that the player can still tap it for the message. With no download state,
    // or after a clean finish, it is hidden.
    const bool showsDownload =
        currentState.DownloadState &&
        (currentState.DownloadState->IsInProgress || currentState.DownloadState->Error != Model::DownloadError::None);
    downloadButtonUIComponent->Owner().SetActive(showsDownload);
    // Its properties are refreshed only while it shows; a hidden button keeps the last download
    // state.
    if (showsDownload) {
        UpdateComponent(downloadButtonUIComponent)->DownloadState = currentState.DownloadState;
    }
}

void HUDRootUIComponent::OnRender() {
    const Core::LocationId location =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    const Rules::LocationEntry* entry = locationRegistry->TryGet(location);
    // The PvP toggle appears only where the location's entry allows PvP; an unknown location hides
    // it.
    pvpComponent->Owner().SetActive(entry && entry->IsPVPEnable);
    const bool isHidden = currentState.HUDState && currentState.HUDState->IsHidden;
    // IsHidden affects the alpha alone, while interactivity and pointer blocking follow IsActive.
    // An open screen therefore turns off all three, a hidden HUD only the drawing.
    rootGroup->SetAlpha(internalState.IsActive && !isHidden ? 1.0f : 0.0f);
    rootGroup->SetInteractable(internalState.IsActive);
    rootGroup->SetBlocksPointer(internalState.IsActive);
}

// A missing input state means that input is not blocked. A true result also proves that the state
// is present, which OnAttackStateChanged relies on when it dereferences it.
bool HUDRootUIComponent::IsInputBlocked() const {
    return currentState.BattlePlayerInputState && currentState.BattlePlayerInputState->IsInputBlocked;
}

// A release always lets go, also when the HUD is off: it goes off with its buttons, which release a held attack as
// they go, and a release dropped then would keep the player attacking until the next press of the key.
void HUDRootUIComponent::OnAttackStateChanged(bool isActive) {
    if (!IsHudEnabled()) {
        if (!isActive) {
            store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = false});
        }
        return;
    }
    if (IsInputBlocked()) {
        // While input is blocked, a press can't start an attack, but one already held is let go:
        // with IsAttackPressed set, both a press and a release are sent as IsPressed false. With
        // nothing held, nothing is sent.
        if (!currentState.BattlePlayerInputState->IsAttackPressed) {
            return;
        }
        isActive = false;
    }
    store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = isActive});
}

void HUDRootUIComponent::OnInteractClick() {
    if (!IsInputBlocked()) {
        Send<StaticGroup>(Model::InteractButtonPressedEvent{});
    }
}

// The checks run from the strongest to the mildest: an interaction ignores the tap, PvP mode turns
// it into a mode change, a blocked exit answers with a message, and only then does the exit start.
void HUDRootUIComponent::OnGoToGlobalMap() {
    if (internalState.PlayerState.InteractionState.IsInteraction) {
        return;
    }
    // In PvP mode the tap sends the same event as the PvP button and does not leave; leaving takes
    // another tap once the mode is off.
    if (internalState.PlayerState.IsPvPModeActive) {
        Send<StaticGroup>(Model::ChangePlayerPVPModeEvent{});
        return;
    }
    if (currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked()) {
        const std::string message = currentState.LocationExitBlockState->GetMessage();
        // A block without a message stays silent, and the attempt is not counted either.
        if (message.empty()) {
            return;
        }
        // The message and the attempt counter go out in one dispatch, so each counted attempt
        // comes with its message.
        store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                                  .Message = message}},
                        Model::LocationExitBlockedAttemptsIncreasedEvent{});
        return;
    }
    Send<StaticGroup>(Model::ExitFromLocationStartedEvent{});
}

// Without a popup source the text is placed at the zero position with a centred anchor. The popup
// is given this HUD's group as its root by address.
void HUDRootUIComponent::ShowTextPopup(const std::string& text, const Handle<Dialogs::TextPopupSource>& popupSource,
                                       Model::RequiredRankInfo requiredRank) {
    store->Dispatch(
        Model::TextPopupChangedEvent{.Text = text,
                                     .Position = popupSource ? popupSource->GetPosition() : Vector3{},
                                     .Root = &Group(),
                                     .Anchor = popupSource ? popupSource->Anchor() : Model::TextPopupAnchor::Center,
                                     .RequiredRank = requiredRank});
}

// A refused skill is explained before the player's life is checked, so a dead player still learns
// why it is locked. Only a press that passes both checks reaches the aim state, and OnSkillUp
// relies on that to ignore releases of refused presses.
void HUDRootUIComponent::OnSkillDown(const Battle::SkillState& skill,
                                     const Handle<Dialogs::TextPopupSource>& popupSource) {
    if (!IsHudEnabled() || IsInputBlocked() || !currentState.PlayerClassState) {
        return;
    }
    const Core::ClassId classId = currentState.PlayerClassState->CurrentClassId;
    const Rules::ClassEntry* classEntry = classConfigRegistry->TryGet(classId);
    // If the class has no entry, the block check is skipped, since the required rank comes from
    // that entry, and the press goes on.
    if (classEntry) {
        const int currentRank = CurrentClassRank();
        const int requiredRank = Rules::ClassUtils::GerRequiredClassRank(*classEntry, skill.Id);
        std::string message;
        if (Skills::SkillBlockUtils::TryGetBlockMessage(skill.Id, skill.BlockMask, skill.Source, *skillRegistry,
                                                        *classEntry, *itemCategoryVisualRegistry, *localizationProvider,
                                                        currentRank, requiredRank, message)) {
            Send<StaticGroup>(Model::SkillUnavailableSoundEvent{});
            // Other causes can block a skill too, so the rank is shown only when it is the cause.
            // Rank 2 against a required 3 sends the class id and 3; rank 3 against 3, blocked for
            // another reason, sends an inactive rank with a default id and 0.
            const bool isRankLocked = currentRank < requiredRank;
            ShowTextPopup(message, popupSource,
                          {.IsActive = isRankLocked,
                           .Id = isRankLocked ? classId : Core::ClassId(),
                           .Rank = isRankLocked ? requiredRank : 0});
            return;
        }
    }
    if (!IsAlive()) {
        return;
    }
    // A press starts with no aiming and a zero direction. Drags then change these through
    // SkillAimChangedEvent, and the release reads the result back from SkillAimState.
    store->Dispatch(Battle::SkillAimSelectionChangedEvent{.IsPressed = true,
                                                          .SelectedSkill = skill.Id,
                                                          .SkillSource = skill.Source,
                                                          .IsCanceled = false,
                                                          .IsAiming = false,
                                                          .Direction = {}});
}

// Only the skill that is held is let go. One whose press was refused, or cancelled since because the input was blocked
// under it, casts nothing when the finger comes up later.
void HUDRootUIComponent::OnSkillUp(const Battle::SkillState& skill, bool isCanceled) {
    if (!IsHudEnabled() || IsInputBlocked() || skill.Id == Core::SkillId() || !IsAlive()) {
        return;
    }
    // Ranks are checked again at release; without a class state this check is passed over.
    if (currentState.PlayerClassState &&
        Rules::ClassUtils::IsSkillBlockedByRank(*currentState.PlayerClassState, *classConfigRegistry, skill.Id)) {
        return;
    }
    const Battle::SkillAimState* aim = currentState.SkillAimState.State.Get();
    // The press is confirmed first, then the skill is compared. If skill A is held and a release
    // for skill B arrives, B is ignored and A stays pressed.
    if (!Battle::IsSkillPressed(aim) || aim->SelectedSkill != skill.Id) {
        return;
    }
    // A cancelled release still clears the press, but carries no aiming and a zero direction;
    // otherwise the last dragged direction goes with it.
    store->Dispatch(
        Battle::SkillAimSelectionChangedEvent{.IsPressed = false,
                                              .SelectedSkill = skill.Id,
                                              .SkillSource = skill.Source,
                                              .IsCanceled = isCanceled,
                                              .IsAiming = !isCanceled && aim && aim->IsAiming,
                                              .Direction = !isCanceled && aim ? aim->Direction : Vector2{}});
}

// The event names no skill: a drag adjusts whichever skill the last press selected. It is dropped
// while input is blocked, so the aim keeps its last direction.
void HUDRootUIComponent::OnSkillDrag(bool isCanceled, bool isAiming, Vector2 direction) {
    if (!IsHudEnabled() || IsInputBlocked()) {
        return;
    }
    store->Dispatch(
        Battle::SkillAimChangedEvent{.IsCanceled = isCanceled, .Direction = direction, .IsAiming = isAiming});
}

// Refusals come in a fixed order: a rank lock gets a popup and a sound, an empty slot is ignored
// silently, and a running action gets a message and a sound. The rank comes first, so a locked
// slot explains itself even when it is empty.
void HUDRootUIComponent::OnSecondWeaponClick(const Handle<Dialogs::TextPopupSource>& popupSource) {
    if (IsInputBlocked() || !currentState.PlayerInventoryState) {
        return;
    }
    // Without a class state the rank can't be judged, and the click goes on to the slot itself.
    if (currentState.PlayerClassState &&
        !Rules::ClassUtils::IsPresetSlotAvailable(*currentState.PlayerClassState, *classConfigRegistry,
                                                  PresetSlot::Weapon2)) {
        const int rank = Rules::ClassUtils::GetRequiredRankForSlot(*currentState.PlayerClassState, *classConfigRegistry,
                                                                   PresetSlot::Weapon2);
        // The pattern is localized text known only at run time, hence fmt::runtime. It is not
        // checked at compile time, and a malformed translation makes fmt::format throw.
        ShowTextPopup(
            fmt::format(fmt::runtime(localizationProvider->GetLocalizedString(weaponLockedByClassRankId)), rank),
            popupSource, {.IsActive = true, .Id = currentState.PlayerClassState->CurrentClassId, .Rank = rank});
        Send<StaticGroup>(Model::SkillUnavailableSoundEvent{});
        return;
    }
    const State::Slot second = State::GetPresetSlot(*currentState.PlayerInventoryState, PresetSlot::Weapon2);
    if (!second || State::IsEmpty(*second)) {
        return;
    }
    if (currentState.PlayerBlockersState && currentState.PlayerBlockersState->IsWeaponChangeBlocked()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = localizationProvider->GetLocalizedString(cantChangeWeaponWhenActionInProgressId)}});
        Send<StaticGroup>(Model::ActionUnavailableSoundEvent{});
        return;
    }
    Send<StaticGroup>(Model::WeaponSwapEvent{});
}

void HUDRootUIComponent::OnQuickSlotClick(PresetSlot presetSlot) {
    if (IsInputBlocked() || !currentState.PlayerInventoryState) {
        return;
    }
    // Use is refused strictly before the cooldown's end; at the exact end time it is allowed
    // again. The refusal is silent.
    if (currentState.PlayerConsumableState &&
        timeProvider->CurrentBattleTime() < currentState.PlayerConsumableState->ConsumableCooldown().End) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> preset = playerInventoryUpdateContexts->GetPresetUpdateContext();
    // Held in a named variable so that it lasts to the end of the method, past the removal of the
    // item. Declared after preset, it is destroyed before it.
    const auto dispatch = preset->DispatchOnClose();
    const State::Slot item = State::GetPresetSlot(*currentState.PlayerInventoryState, presetSlot);
    // Unlike the second weapon's button, an empty quick slot answers with a message and a sound.
    if (!item || State::IsEmpty(*item)) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = localizationProvider->GetLocalizedString(quickSlotEmptyId)}});
        Send<StaticGroup>(Model::ActionUnavailableSoundEvent{});
        return;
    }
    // Anything but a consumable in the slot is left alone, without a message, and stays in the
    // preset.
    if (itemRegistry->Get(item->Id).Type != Configuration::ItemType::Consumable) {
        return;
    }
    // The use is announced before the item is taken out, so the event goes out while the slot
    // still holds it.
    store->Dispatch(Model::ItemUsedEvent{.Id = item->Id});
    // The slot's enum value doubles as its index in the preset container, so the order of
    // PresetSlot must match the container's. One piece is removed: a stack of 5 becomes 4.
    State::RemoveByIndex(*preset, static_cast<std::uint16_t>(presetSlot), 1);
}

std::uint8_t HUDRootUIComponent::CurrentNodeTier(Core::LocationId location) const {
    return Model::GlobalMapNodeUtils::GetNodeTier(*globalMapProvider, location, *restrictionsProvider);
}

// A default fraction id in the configuration means that PvP needs no reputation. Otherwise a
// missing diaries state counts as not enough, so the toggle stays locked until that state has
// arrived.
bool HUDRootUIComponent::IsEnoughReputationForPvP() const {
    const Rules::BattleConfigEntry& battle = *internalState.BattleConfigEntry;
    if (battle.UnlockPVPFractionId == Core::FractionId()) {
        return true;
    }
    return currentState.DiariesState &&
           Rules::DiariesStateAvailabilityUtils::IsEnoughReputation(
               *currentState.DiariesState, battle.UnlockPVPFractionId, battle.UnlockPVPLevel, *diaryRegistry);
}

// Uses the same test as IsLocked in UpdateProgressWidgets, so a click on a locked toggle sends
// nothing even if the widget passes it on.
void HUDRootUIComponent::OnPVPModeClick() {
    if (IsEnoughReputationForPvP()) {
        Send<StaticGroup>(Model::ChangePlayerPVPModeEvent{});
    }
}

void HUDRootUIComponent::OnClassClick(Rules::ScreenType targetScreen) {
    const Core::ClassId classId =
        currentState.PlayerClassState ? currentState.PlayerClassState->CurrentClassId : Core::ClassId();
    // The class is selected in the same dispatch that opens the screen, ahead of it, so the screen
    // does not open on an earlier selection. Without a class state the id is the default one.
    store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = classId},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = targetScreen});
}

void HUDRootUIComponent::OnShopClick() {
    // Clearing the section along with opening the shop keeps a section chosen on an earlier visit
    // from being carried over.
    store->Dispatch(Model::ShopActiveSectionChangedEvent{.SectionId = std::nullopt},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
}

// The preset is the container that the inventory beside it sends items to.
void HUDRootUIComponent::OnGoToPreset() {
    ShowPresetScreen(*store);
}

// Signals go to the other players of the battle: a battle of one, or local play, has nobody to tell.
bool HUDRootUIComponent::HasBattleMates() const {
    // The ticket is tested before it is read; without one there are no mates, and the signal
    // button stays hidden.
    return battleTicket && !battleTicket->IsLocalSolo && battleTicket->MatchType != Rules::MatchType::Solo;
}

void HUDRootUIComponent::UpdateTeamSignalButton() {
    // The signal button may be absent from the HUD, so it is tested before its first use, unlike
    // the other widgets.
    if (!teamSignalButton) {
        return;
    }
    const bool isShown = HasBattleMates();
    teamSignalButton->Owner().SetActive(isShown);
    // A hidden button is not updated; its cooldown and callback are set when it is shown.
    if (!isShown) {
        return;
    }
    const auto button = UpdateComponent(teamSignalButton);
    button->OnCooldown = currentState.SignalCooldownState && currentState.SignalCooldownState->OnCooldown;
    // An absent cooldown state gives no cooldown at all, in step with OnCooldown being false
    // above.
    button->Cooldown =
        currentState.SignalCooldownState ? currentState.SignalCooldownState->CooldownState : std::nullopt;
    button->OnClick = {this, &HUDRootUIComponent::OnTeamSignalClick};
    button->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
}

void HUDRootUIComponent::OnTeamSignalClick() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::TeamSignalsMenu});
}

void HUDRootUIComponent::OnSideMenu() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::SideMenu});
}

void HUDRootUIComponent::OnDownloadClick() {
    // Covers both cases in which OnStateChanges shows the button, a running download and a failed
    // one. The tooltip is tied to the button, with an offset of 25 along x.
    ContentDelivery::ClientInfoTooltipUtils::ShowDownloadInfoOrLastErrorMessage(*store, downloadButtonUIComponent.Get(),
                                                                                Vector3(25, 0, 0));
}

} // namespace Orvane::Client::HUD
