/*
 * Shows what a class's parameters are made of and what pending stat levels would make of them. The
 * outer component passes its state snapshots to the container, which refreshes cached parameter
 * maps and merges them into clickable rows. A click travels back up: the container adds the
 * breakdown of the value to the tooltip info, and the outer component forwards it. RefreshMaps has
 * to run before the rows are collected, because rows and breakdown both read the maps it leaves in
 * the members.
 */
#include "client/class_level/class_parameters_preview.h"

#include "client/class_level/class_stat_points_utils.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/text.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/stats/stats_to_parameters_utils.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ClassLevel {

namespace ClassParametersUtils = UnitParameters::ClassParametersUtils;
using Rules::StatsToParametersUtils::ConvertStatsToParameters;

void ClassLevelUpgradeStatParametersContainerUIComponent::OnStateChanges() {
    const ClassLevelUpgradeStatParametersCurrentState& state = currentState;
    // Every snapshot is dereferenced below or in RefreshMaps, so an incomplete state leaves the
    // rows and the cache as they were.
    if (!state.Registries || !state.ClassStatUpgradeState || !state.PlayerClassStatsState ||
        !state.PlayerInventoryState || !state.PlayerClassState) {
        return;
    }
    const ClassLevelScreenRegistries& registries = *state.Registries;
    const Rules::ClassEntry* entry = registries.Classes->TryGet(state.SelectedClassId);
    if (!entry) {
        return;
    }
    // The rank is worked out on each pass and compared by value in RefreshMaps, which keeps no
    // revision for the class state.
    RefreshMaps(*entry, Rules::ClassUtils::GetClassRank(*state.PlayerClassState, state.SelectedClassId));
    const std::vector<UnitParameters::UnitInfoParameter> rows = ClassParametersUtils::CollectClassStatUpgradeParameters(
        entry->BattleParameters, currentItemsParameters, currentStatsParameters, currentRankParameters,
        currentTalentParameters, upgradeStatParameters, currentTalentParametersLimits, *registries.UnitParameters,
        *registries.Texts);
    GetOrCreateItemViews(CountOf(rows));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.UnitInfoParameter = At(rows, index),
                         .OnClick = {this, &ClassLevelUpgradeStatParametersContainerUIComponent::OnRowClick}});
    }
}

// A new class counts everything again; otherwise each map follows only what it is made from.
void ClassLevelUpgradeStatParametersContainerUIComponent::RefreshMaps(const Rules::ClassEntry& entry, int rank) {
    const ClassLevelUpgradeStatParametersCurrentState& state = currentState;
    const ClassLevelScreenRegistries& registries = *state.Registries;
    // The computed flag covers the first pass, when a class id or revision equal to its initial
    // value would otherwise pass for an up-to-date cache.
    const bool newClass = !computed || classId != state.SelectedClassId;
    const bool inventoryChanged = newClass || inventoryRevision != state.PlayerInventoryState.Revision;
    // GetStatsStates also reads the inventory, so an item change counts as a stat change. With the
    // inventory at revision 5 against a stored 4, the item, stat and talent maps are rebuilt even
    // if the stats revision stands still.
    const bool statsChanged = inventoryChanged || statsRevision != state.PlayerClassStatsState.Revision;
    const bool pendingChanged = newClass || pendingRevision != state.ClassStatUpgradeState.Revision;
    const State::PlayerInventoryState& inventory = *state.PlayerInventoryState;
    const ItemStatRegistries items{*registries.ItemStats, *registries.ItemStatEnchants, *registries.ItemModifierStats};
    // Kept for OnRowClick, which has no entry at hand. It points at the registry's entry instead
    // of copying it, so that entry has to stay in place between passes.
    battleParameters = &entry.BattleParameters;
    if (inventoryChanged) {
        currentItemsParameters = Tooltips::ItemParametersUtils::GetAdditionalParametersFromPreset(
            inventory, entry.BattleParameters, *registries.ItemParameters, *registries.ItemModifierParameters,
            *registries.ItemModifierParametersMultiple);
    }
    if (statsChanged) {
        currentStatsParameters =
            ConvertStatsToParameters(Rules::PlayerStatsUtils::GetStatsStates(
                                         *state.PlayerClassStatsState, inventory, state.SelectedClassId, previewStats,
                                         *registries.Classes, items.ItemStats, items.Enchants, items.StatModifiers),
                                     entry.BattleParameters, *registries.Stats);
    }
    if (pendingChanged) {
        upgradeStatParameters =
            ConvertStatsToParameters(PlayerClassStatPointsUtils::GetFinalStatsStates(
                                         *state.ClassStatUpgradeState, state.SelectedClassId, previewStats,
                                         *state.PlayerClassStatsState, *registries.Classes, inventory, items),
                                     entry.BattleParameters, *registries.Stats);
    }
    // Rank bonuses come from the entry and the rank alone. A rise from 2 to 3 rebuilds this map
    // and leaves the item and stat maps alone if their revisions stand.
    if (newClass || classRank != rank) {
        currentRankParameters = ClassParametersUtils::CollectAllClassRankBonusParameters(entry, rank);
    }
    // Talent bonuses and limits depend on the weapons in the inventory, so the preset is built
    // once here and serves both maps.
    if (inventoryChanged) {
        const Rules::WeaponPreset weapons =
            Rules::InventoryUtils::GetWeaponPreset(inventory, *registries.Items, *registries.ItemModifierElementals);
        currentTalentParameters = ClassParametersUtils::CollectAllClassTalentBonusParameters(
            entry, weapons, *registries.Talents, *registries.Weapons);
        currentTalentParametersLimits = ClassParametersUtils::CollectAllClassTalentUpperLimitParameters(
            entry, weapons, *registries.Talents, *registries.Weapons, *registries.UnitParameterRegistry);
    }
    // Stored only after all the comparisons above; written earlier, the new values would be
    // compared with themselves and changes would go unnoticed.
    computed = true;
    classId = state.SelectedClassId;
    classRank = rank;
    statsRevision = state.PlayerClassStatsState.Revision;
    pendingRevision = state.ClassStatUpgradeState.Revision;
    inventoryRevision = state.PlayerInventoryState.Revision;
}

// The sources go in before the info is passed on, since the move gives it away. Until a refresh
// has set the battle parameters, the info goes on without them.
void ClassLevelUpgradeStatParametersContainerUIComponent::OnRowClick(Ref<Tooltips::UnitParameterTooltipInfo> info,
                                                                     Canvas::RectTransform& rect) {
    if (battleParameters && currentState.Registries) {
        AddParameterSources(*info, *battleParameters, *currentState.Registries->UnitParameters);
    }
    if (currentState.OnParameterClick) {
        currentState.OnParameterClick(std::move(info), rect);
    }
}

// Builds the detailed lines from the cached maps and hangs them under one general source.
// Registries must be set, as it is dereferenced at once, and the maps must belong to the class
// whose battle parameters are passed.
void ClassLevelUpgradeStatParametersContainerUIComponent::AddParameterSources(
    Tooltips::UnitParameterTooltipInfo& info, const Rules::BattleParameters& battle,
    const UnitParameters::UnitParametersProvider& provider) const {
    const Configuration::ILocalizationProvider& texts = *currentState.Registries->Texts;
    std::vector<Tooltips::UnitParameterValueTooltipSource> sources;
    for (const auto& [map, label] :
         {std::pair(&currentStatsParameters, statValueLabel), std::pair(&currentRankParameters, rankValueLabel),
          std::pair(&currentItemsParameters, itemsValueLabel), std::pair(&currentTalentParameters, talentValueLabel),
          std::pair(&currentTalentParametersLimits, talentLimitLabel)}) {
        const float* value = map->Find(info.Type);
        // A parameter missing from a map and one that adds 0 are both left out. With 12 from
        // stats, 0 from rank and no entry in the other maps, only the stat line is made.
        if (value && *value != 0) {
            sources.push_back({.LabelId = label, .Label = texts.GetLocalizedString(label), .Value = *value});
        }
    }
    // The visual entry decides how the start value is shown, so a type without one gets no base
    // line but still its general source.
    if (const Rules::UnitParameterVisualEntry* visual = provider.TryGetVisualByType(info.Type)) {
        float start = Rules::ParametersUtilsJobs::GetParameterStartValue(battle, info.Type);
        if (visual->ConvertToAddativePart) {
            start = UnitParameters::UnitParametersInfoUtils::ConvertMultiplierToAdditivePart(start);
        }
        // Tested after the conversion, so a start value that comes to 0 as an additive part gets
        // no line. Any other goes in front of the lines the loop has already collected.
        if (start != 0) {
            sources.insert(
                sources.begin(),
                {.LabelId = baseValueLabel, .Label = texts.GetLocalizedString(baseValueLabel), .Value = start});
        }
    }
    // The total is the value the info already carries, not a sum of the lines.
    info.AddSource({.LabelId = generalValueLabel,
                    .Label = texts.GetLocalizedString(generalValueLabel),
                    .Value = info.Value,
                    .Limit = info.Limit,
                    .LimitText = info.LimitText,
                    .DetailedSources = std::move(sources)});
}

void ClassLevelUpgradeParametersUIComponent::OnStateChanges() {
    const ClassLevelUpgradeParametersCurrentState& state = currentState;
    // Binds its own handler instead of the outer callback, so a click uses the callback that the
    // state holds at that moment. Missing snapshots are passed on, as the container checks for
    // them.
    UpdateComponent(statParametersContainer,
                    {.SelectedClassId = state.SelectedClassId,
                     .OnParameterClick = {this, &ClassLevelUpgradeParametersUIComponent::OnParameterClick},
                     .ClassStatUpgradeState = state.ClassStatUpgradeState,
                     .PlayerClassStatsState = state.PlayerClassStatsState,
                     .PlayerInventoryState = state.PlayerInventoryState,
                     .PlayerClassState = state.PlayerClassState,
                     .Registries = state.Registries});
}

void ClassLevelUpgradeParametersUIComponent::OnRender() {
    // Null when the class entry, the registries or the category's visual is missing; all three
    // cases hide the block the same way.
    const Rules::ItemCategoryVisualEntry* category =
        currentState.ClassEntry && currentState.Registries
            ? currentState.Registries->ItemCategoryVisuals->TryGet(currentState.ClassEntry->WeaponCategory)
            : nullptr;
    weaponCategoryRoot->SetActive(category != nullptr);
    if (category) {
        weaponCategoryText->SetText(currentState.Registries->Texts->GetLocalizedString(category->NameKeyId));
        weaponCategoryIcon->SetReference(category->Icon);
    }
}

void ClassLevelUpgradeParametersUIComponent::OnParameterClick(Ref<Tooltips::UnitParameterTooltipInfo> info,
                                                              Canvas::RectTransform& rect) {
    if (currentState.OnParameterClick) {
        currentState.OnParameterClick(std::move(info), rect);
    }
}

} // namespace Orvane::Client::ClassLevel
