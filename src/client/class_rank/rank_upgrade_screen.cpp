/*
 * Runs the screen on which items are donated to raise a class's rank. The root component reads the
 * selected class, its progress and the current picks from the store, works out the experience they
 * add, and passes the results down to the tabs, item list, details and tooltip. Input travels the
 * other way: child components call delegates bound in OnCreate, and the root turns them into
 * service calls or store events. The picks themselves live in the store, so their effect on the
 * view arrives through the next OnStateChanges. Figures kept in the internal state also serve the
 * click handlers and the bonus lookup between passes.
 */
#include "client/class_rank/rank_upgrade_screen.h"

#include <fmt/format.h>

#include "client/class_rank/rank_upgrade_widgets.h"
#include "client/common/tabs.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/class_rank/class_rank_upgrade_service_interface.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassRank {

using Configuration::ItemType;
using ItemLeveling::ItemLevelUpgradeIgniteSlotUIComponent;
using Rules::FuseBonusType;
using Rules::ScreenType;
using Rules::TargetItem;

// Slots past the last pick get a default item and so lose what they showed before. With 4 slots
// and 2 picks, indexes 2 and 3 are emptied.
void SelectedClassUpgradeItemsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.MaxIgniteSlots);
    const std::vector<TargetItem>& picks = currentState.ClassUpgradeState->IgniteItems;
    for (int index = 0; index < views.Count(); ++index) {
        const auto pick = static_cast<std::size_t>(index);
        UpdateComponent(views[index], {.Index = index,
                                       .TargetItem = pick < picks.size() ? picks[pick].Item : State::Item(),
                                       .BonusTypeDelegate = currentState.BonusTypeDelegate,
                                       .OnSlotClick = currentState.OnSlotClick,
                                       .OnClearClick = currentState.OnClearClick,
                                       .Previews = currentState.Registries->Previews});
    }
}

void ClassRankUpgradeDetailsUIComponent::OnCreate() {
    // The delegate is read at the moment of the click, not when the button is bound, so one set or
    // replaced later is the one called.
    upgradeButton->OnClick.Subscribe(this, [this] { currentState.OnUpgradeClick(); });
}

void ClassRankUpgradeDetailsUIComponent::OnStateChanges() {
    UpdateComponent(selectedItemsComponent, {.BonusTypeDelegate = currentState.BonusTypeDelegate,
                                             .MaxIgniteSlots = currentState.MaxIgniteSlots,
                                             .OnSlotClick = currentState.OnSlotClick,
                                             .OnClearClick = currentState.OnClearClick,
                                             .ClassUpgradeState = currentState.ClassUpgradeState,
                                             .Registries = currentState.Registries});
    UpdateComponent(progressComponent, {.ClassId = currentState.ClassId,
                                        .IsMaxRank = currentState.IsMaxRank,
                                        .ClassRank = currentState.ClassRank,
                                        .ClassLevel = currentState.ClassLevel,
                                        .CurrentExperience = currentState.CurrentExperience,
                                        .ExperienceDelta = currentState.ExperienceDelta,
                                        .Registries = currentState.Registries,
                                        .PlayerState = currentState.PlayerState});
    // At the top rank there is no next rank to describe, so the parameters and unlocks are left
    // alone and OnRender hides activeRoot. The progress above is updated first because it also has
    // to learn of IsMaxRank.
    if (currentState.IsMaxRank) {
        return;
    }
    UpdateComponent(parameters, {.ClassId = currentState.ClassId,
                                 .ClassRank = currentState.ClassRank,
                                 .PlayerClassStatsState = currentState.PlayerClassStatsState,
                                 .PlayerInventoryState = currentState.PlayerInventoryState,
                                 .Registries = currentState.Registries});
    UpdateComponent(
        unlocksView,
        {.ClassId = currentState.ClassId, .ClassRank = currentState.ClassRank, .Registries = currentState.Registries});
}

void ClassRankUpgradeDetailsUIComponent::OnRender() {
    activeRoot->SetActive(!currentState.IsMaxRank);
    inactiveRoot->SetActive(currentState.IsMaxRank);
}

// Collects the modifiers that apply to the class and the first item tier above them. The
// ClassLevel matched here is the value the screen passes in, which is the class's rank.
void ClassRankUpgradeTooltipUIComponent::OnStateChanges() {
    const ClassRankScreenRegistries& registries = *currentState.Registries;
    const auto& maps = registries.ModifierPresets->GetSingleton().ClassLevelToModifiersMaps;
    const auto* map = FindFirst(maps, [&](const Rules::ClassLevelToModifiersMap& entry) {
        return entry.ClassLevel == currentState.ClassLevel;
    });
    const auto edit = UpdateInternalState();
    std::vector<Core::ExperienceModifierId> ids;
    edit->NoModifiersTier = 1;
    if (map) {
        int highest = 0;
        for (const Rules::ItemTierToModifierPair& pair : map->ItemTierToModifierPairs) {
            // Several tiers may share one modifier, which should be listed once, in the order
            // first met. Tiers 1, 2 and 3 with modifiers A, A and B give the list A, B.
            if (!Contains(ids, pair.ExperienceModifierId)) {
                ids.push_back(pair.ExperienceModifierId);
            }
            highest = std::max(highest, pair.ItemTier);
        }
        // One above the highest tier that has a modifier, whatever the order of the pairs: tiers
        // 1, 3 and 2 give 4. With no pairs it is 1, the first tier.
        edit->NoModifiersTier = map->ItemTierToModifierPairs.empty() ? 1 : highest + 1;
    }
    // Has to be read before the list is moved away on the next line.
    edit->HasModifiers = !ids.empty();
    edit->ExperienceModifierIds = UI::SharedList<Core::ExperienceModifierId>(std::move(ids));
}

// Each modifier reads as its icon and the share it takes off, as in " <icon><b>-30%</b>".
void ClassRankUpgradeTooltipUIComponent::OnRender() {
    // Exactly one of the two roots shows: the modifier list, or the instructions when there is
    // nothing to list.
    modifiersRoot->SetActive(internalState.HasModifiers);
    instructionsRoot->SetActive(!internalState.HasModifiers);
    if (!internalState.HasModifiers) {
        return;
    }
    const ClassRankScreenRegistries& registries = *currentState.Registries;
    const Configuration::ILocalizationProvider& texts = *registries.Texts;
    // The tier is put into the localized text as a Roman numeral, so tier 4 reads as IV.
    tierInfoText->SetText(FormatText(texts.GetLocalizedString(tierInfoStringId),
                                     Core::NumbersUtils::ToRoman(internalState.NoModifiersTier)));
    std::string icons = texts.GetLocalizedString(iconsInfoStringId);
    for (const Core::ExperienceModifierId id : internalState.ExperienceModifierIds) {
        const Rules::ExperienceModifierVisualEntry* visual = registries.ModifierVisuals->TryGet(id);
        const Rules::ExperienceModifierEntry* modifier = registries.Modifiers->TryGet(id);
        // A modifier without both an icon and a coefficient is left out, and the rest of the line
        // is still built.
        if (!visual || !modifier) {
            continue;
        }
        // The coefficient is the part that remains, so 0.75 reads as 25 percent taken off.
        const float share = (1.0f - modifier->Coefficient) * 100.0f;
        icons += FormatText(" {0}<b>-{1}%</b>", visual->IconRichTextTag, share);
    }
    iconsInfoText->SetText(icons);
}

void ClassRankUpgradeRootUIComponent::OnCreate() {
    {
        const auto edit = UpdateInternalState();
        // The first tab listed is the default. With no tabs set up, DefaultTab keeps its initial
        // value and OnStateChanges stops before using it.
        if (!tabsParameters.empty()) {
            edit->DefaultTab = tabsParameters.front().TargeType;
        }
        for (const ClassRankUpgradeTabParameters& tab : tabsParameters) {
            edit->AvailableTabs.Value.Add(tab.TargeType);
            // A type listed twice keeps its first tab.
            if (!edit->TypeToParameters.Value.Contains(tab.TargeType)) {
                edit->TabsOrder.Value.push_back(tab.TargeType);
                edit->TypeToParameters.Value.Add(tab.TargeType, tab);
            }
        }
    }
    {
        // These delegates are set once. The later edits of the picker in OnStateChanges write
        // other fields and leave them in place.
        ItemLeveling::TypedPickerCurrentState& picker = sourceItems->InitState().Picker;
        picker.BlockDelegate = {this, &ClassRankUpgradeRootUIComponent::IsBlocked};
        picker.BonusTypeDelegate = {this, &ClassRankUpgradeRootUIComponent::GetFuseItemBonusType};
        picker.OnClick = {this, &ClassRankUpgradeRootUIComponent::OnSourceClick};
    }
    tabsContainer->InitState().OnTabClick = {this, &ClassRankUpgradeRootUIComponent::OnTabClick};
    ClassRankUpgradeDetailsCurrentState& details = upgradeDetails->InitState();
    details.BonusTypeDelegate = {this, &ClassRankUpgradeRootUIComponent::GetFuseItemBonusType};
    details.OnSlotClick = {this, &ClassRankUpgradeRootUIComponent::OnSlotClick};
    details.OnClearClick = {this, &ClassRankUpgradeRootUIComponent::OnClearClick};
    details.OnUpgradeClick = {this, &ClassRankUpgradeRootUIComponent::OnUpgradeClick};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// The order matters: the class entry and the figures must be in the internal state before the
// child components are updated, because their delegates read from it.
void ClassRankUpgradeRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::ClassRankUpgrade;
    // Runs on closing as well as on opening. Either way the default tab is asked for and the
    // service is told to reset, so that picks from one visit do not carry over to the next.
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        if (!internalState.AvailableTabs.Value.empty()) {
            OnTabClick(internalState.DefaultTab);
        }
        service->ResetState();
    }
    // Without tabs there are no parameters to look up, and the At call below would have no entry
    // to find.
    if (!active || internalState.AvailableTabs.Value.empty()) {
        return;
    }
    const ClassRankScreenRegistries& registries = *this->registries;
    const Core::ClassId classId = currentState.ClassUpgradesState->SelectedClass;
    // The entry is looked up again when the selected class changes; the pointer kept here is what
    // the maximum rank check below uses.
    if (classId != internalState.ClassId) {
        const auto edit = UpdateInternalState();
        edit->ClassId = classId;
        edit->ClassEntry = &registries.Classes->Get(classId);
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const State::PlayerClassProgressState& progress = *currentState.PlayerClassProgressState;
    const Model::ClassRankUpgradeState* selection = currentState.ClassRankUpgradeState.State.Get();
    const ClassRankUpgradeDelta delta = ClassUpgradeUtils::CalculateClassRankUpgradeDelta(
        selection, classId, classes, progress, *registries.Experience, *registries.Classes);
    const ItemType chosen = selection->SelectedItemType;
    // The type in the store may have no tab on this screen. Falling back to the default makes sure
    // that TypeToParameters holds an entry for it.
    const ItemType tab = internalState.AvailableTabs.Value.Contains(chosen) ? chosen : internalState.DefaultTab;
    const int rank = Rules::ClassUtils::GetClassRank(classes, classId);
    {
        const auto edit = UpdateInternalState();
        edit->SelectedTabType = tab;
        // Points into the map filled in OnCreate. Adding or removing tabs later could leave this
        // pointer dangling.
        edit->TabParameter = &internalState.TypeToParameters.Value.At(tab);
        edit->ClassRank = rank;
        edit->ClassLevel = Rules::ClassUtils::GetClassLevel(classes, classId);
        edit->ClassExperience = progress.ClassRankExperiences.GetOrDefault(classId);
        edit->IsMaxRank = Rules::IsMaxRank(*internalState.ClassEntry, rank);
        // Kept along with ExperienceToNextRank so that OnSourceClick can tell whether the picks
        // already suffice.
        edit->CurrentDonationExperience =
            ClassUpgradeUtils::CalculateClassRankUpgradeDonationExperience(selection, rank, *registries.Experience);
        edit->ExperienceToNextRank =
            Rules::ClassUtils::GetExperienceToNextRank(classes, progress, classId, *registries.Classes);
    }
    const std::vector<ItemType>& suitable = internalState.TabParameter->SuitableTypes;
    // Filtering the inventory is repeated when the player's items have a newer revision than the
    // kept list. Regrouping is also needed when just the tab changes, and that branch reuses the
    // filtered list.
    if (internalState.SuitableItems.Revision() < static_cast<std::int64_t>(playerItems->Revision())) {
        const auto edit = UpdateInternalState();
        edit->SuitableItems = ClassUpgradeUtils::GetClassRankUpgradeItems(*playerItems, *registries.ItemComparer,
                                                                          *registries.Items, *registries.Donations);
        // Records which tab the groups were built for; left stale, it would make the next pass
        // group the same items again.
        edit->GroupSelectedTabType = tab;
        edit->GroupedItems = ClassUpgradeUtils::SortAndGroup(edit->SuitableItems, *registries.Items, suitable);
    } else if (tab != internalState.GroupSelectedTabType) {
        const auto edit = UpdateInternalState();
        edit->GroupSelectedTabType = tab;
        edit->GroupedItems = ClassUpgradeUtils::SortAndGroup(edit->SuitableItems, *registries.Items, suitable);
    }
    UpdateComponent(tabsContainer, {.ItemTypes = UI::SharedList<ItemType>::Within(*this, internalState.TabsOrder.Value),
                                    .SelectedItemType = tab,
                                    .ScreenState = currentState.ScreenState,
                                    .FractionVisualRegistry = registries.FractionVisuals});
    {
        const auto edit = UpdateComponent(sourceItems);
        // The revision goes with the picks, so the picker can tell a changed selection from the
        // same one.
        edit->Picker.SelectedItems.SetData(selection->IgniteItems, currentState.ClassRankUpgradeState.Revision);
        edit->Picker.Previews = registries.Previews;
        edit->GroupedItems = internalState.GroupedItems;
    }
    {
        const auto edit = UpdateComponent(upgradeDetails);
        // Sets how many slot views the details create. A pick beyond this number would have no
        // slot to show it or clear it.
        edit->MaxIgniteSlots = 4;
        edit->IsMaxRank = internalState.IsMaxRank;
        edit->ClassId = classId;
        edit->ClassRank = rank;
        edit->ClassLevel = internalState.ClassLevel;
        edit->CurrentExperience = internalState.ClassExperience;
        edit->ExperienceDelta = delta.ExperienceDelta;
        edit->PlayerClassStatsState = currentState.PlayerClassStatsState;
        edit->PlayerInventoryState = currentState.PlayerInventoryState;
        edit->ClassUpgradeState = currentState.ClassRankUpgradeState;
        edit->PlayerState = currentState.PlayerState;
        edit->Registries = this->registries;
    }
    // The rank is handed over under the name ClassLevel, and the tooltip looks up its modifiers by
    // it.
    UpdateComponent(tooltip, {.ClassLevel = rank, .Registries = this->registries});
}

void ClassRankUpgradeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        // Updated while the screen is open; a closed screen keeps its last setting, which is out
        // of sight.
        emptyMessageRoot->SetActive(internalState.GroupedItems.IsEmpty());
    }
}

// Equipped and locked items cannot be donated. The picker asks this through its BlockDelegate.
bool ClassRankUpgradeRootUIComponent::IsBlocked(const TargetItem& item) const {
    return item.IsEquipped() || State::IsLocked(item.Item);
}

// Shared by the item list and the slots, so an item carries the same mark in both. It depends on
// the rank stored by the last OnStateChanges, as the same item may have a modifier at one rank and
// none at another.
FuseBonusType ClassRankUpgradeRootUIComponent::GetFuseItemBonusType(const State::Item& item) const {
    const std::optional<Core::ExperienceModifierId> modifier =
        registries->Experience->TryGetExperienceModifierId(item.Id, internalState.ClassRank);
    if (!modifier) {
        return FuseBonusType::None;
    }
    const Rules::ExperienceModifierVisualEntry* visual = registries->ModifierVisuals->TryGet(*modifier);
    // A modifier that has no visual is treated like no modifier, and the item gets no mark.
    return visual ? visual->FuseBonusType : FuseBonusType::None;
}

// Once the picks reach the next rank, another tap, even on a pick, only says so; the slots still clear.
void ClassRankUpgradeRootUIComponent::OnSourceClick(const TargetItem& target) {
    // If 500 is needed, picks worth 480 still allow one more tap, even if it overshoots, while 500
    // brings the message. The check for an empty selection lets the first pick through even when
    // the experience needed is 0.
    if (internalState.CurrentDonationExperience >= internalState.ExperienceToNextRank &&
        !currentState.ClassRankUpgradeState->IgniteItems.empty()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = registries->Texts->GetLocalizedString(maxExperienceWasReachedId)}});
        return;
    }
    service->SelectFuseItem(target);
}

// Sends an event and changes nothing here; the tab switches when the new type comes back through
// OnStateChanges.
void ClassRankUpgradeRootUIComponent::OnTabClick(ItemType type) {
    store->Dispatch(Model::ClassUpgradeItemTypeSelectionChangedEvent{.ItemType = type});
}

void ClassRankUpgradeRootUIComponent::OnSlotClick(const ItemLevelUpgradeIgniteSlotUIComponent& slot) {
    const std::vector<TargetItem>& picks = currentState.ClassRankUpgradeState->IgniteItems;
    const auto index = static_cast<std::size_t>(slot.Index());
    // An empty slot has no item to describe, so with 2 picks a tap on slot 2 or 3 is ignored. A
    // negative index becomes a huge unsigned number and fails the same test.
    if (index < picks.size()) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, slot.RectTransform(), picks[index].Item, {}, false);
    }
}

// The slot's index is also the pick's position, because slots are filled in the order of
// IgniteItems.
void ClassRankUpgradeRootUIComponent::OnClearClick(int index) {
    service->RemoveIgniteSlotByIndex(index);
}

// Passes no picks along: the service works from the selection it already manages.
void ClassRankUpgradeRootUIComponent::OnUpgradeClick() {
    service->UpgradeClassRank();
}

} // namespace Orvane::Client::ClassRank
