/*
 * Draws the list of class stats on which the player spends points, and passes the clicks back to
 * the screen. The container merges the applied stats, the pending levels and the worn items into
 * one state for each stat, then hands every row its share along with the points still left. A row
 * looks up its icon and name once for each stat, and on render works out the next price and
 * whether another level can be bought. Clicks travel the other way, from row to container to the
 * container's owner, and no state is changed here on the way.
 */
#include "client/class_level/stat_allocation.h"

#include <string>

#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ClassLevel {

// Both handlers read currentState at the moment of the click, so one subscription serves the row
// even when it is later given another stat or other callbacks.
void ClassStatUpgradeElementUIComponent::OnCreate() {
    infoButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnInfoClick) {
            // The level sent is that of ActualState, so pending levels are left out: with 2 levels
            // pending, the tooltip still gets the total from before them.
            currentState.OnInfoClick({.Rect = rootRect,
                                      .StatId = currentState.StatId,
                                      .Level = currentState.StatState.ActualState.TotalLevel(),
                                      .IsRecommended = currentState.IsRecommended});
        }
    });
    addButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnAddClick) {
            currentState.OnAddClick(currentState.StatId, *messageRect);
        }
    });
}

void ClassStatUpgradeElementUIComponent::OnStateChanges() {
    // The visual depends on the stat alone, so it is looked up again only when the stat changes.
    // While the registries are absent the id is not recorded either, which lets a later change try
    // again.
    if (currentState.StatId == internalState.StatId || !currentState.Registries) {
        return;
    }
    const auto edit = UpdateInternalState();
    edit->StatId = currentState.StatId;
    edit->StatVisualEntry = currentState.Registries->StatVisuals->TryGet(currentState.StatId);
}

void ClassStatUpgradeElementUIComponent::OnRender() {
    const Rules::StatVisualEntry* visual = internalState.StatVisualEntry;
    const ClassStatUpgradeElementCurrentState& state = currentState;
    if (!visual || !state.Registries) {
        return;
    }
    const ClassLevelScreenRegistries& registries = *state.Registries;
    statIcon->SetReference(visual->Icon);
    statShorNameText->SetText(registries.Texts->GetLocalizedString(visual->ShortNameId));
    const Rules::PlayerStatState& stat = state.StatState.ActualState;
    statValueText->SetText(std::to_string(stat.ClassStatLevel()));
    statBonusText->SetText(stat.Bonus < 1 ? std::string("-") : FormatText("+{0}", stat.Bonus));
    // Price and maximum are judged from the level the stat will have once the pending ones are
    // applied. With a class level of 10 and 2 pending, the cost is asked for at 12, so it rises as
    // levels are added.
    const int target = state.StatState.TargetStatLevel();
    const int cost = Rules::GetStatLevelUpCost(registries.StatLevelUps->GetSingleton(), target);
    costText->SetText(std::to_string(cost));
    recommendedRoot->SetActive(state.IsRecommended);
    const Rules::ClassEntry* entry = registries.Classes->TryGet(state.ClassId);
    // A class without a config entry counts as not at its maximum, and then the points alone
    // decide.
    const bool atMax = entry && Rules::IsMaxLevel(*entry, target);
    // AvailableStatPoints already has the pending levels paid, so it is compared with the next
    // level's cost only. With a cost of 4, 3 points block the button and 4 do not.
    const bool blocked = atMax || state.AvailableStatPoints < cost;
    addButtonContentGroup->SetAlpha(blocked ? 0.5f : 1.0f);
    maxLevelRoot->SetActive(atMax);
    activeLevelRoot->SetActive(!atMax);
    addButtonBackground->SetColor(blocked ? addButtonBackgroundInactiveColor : addButtonBackgroundActiveColor);
    const int added = state.StatState.AddedLevel;
    addedIndicatorRoot->SetActive(added >= 1);
    addedStatValueText->Owner().SetActive(added >= 1);
    // The particle plays only when the pending level rises within the same class. Going from 1 to
    // 2 emits one; switching to a class that already has 3 pending emits none, and neither does a
    // drop back to 0.
    if (renderedClassId == state.ClassId && renderedAddedLevel < added && addedVFX) {
        addedVFX->Emit(1);
    }
    // Stored after the comparison above, which needs the values of the previous render.
    renderedAddedLevel = added;
    renderedClassId = state.ClassId;
    if (added >= 1) {
        addedStatValueText->SetText(FormatText("+{0}", added));
    }
}

void ClassStatUpgradeElementsContainerUIComponent::OnStateChanges() {
    const ClassStatUpgradeElementsContainerCurrentState& state = currentState;
    if (!state.Registries || !state.ClassStatUpgradeState || !state.PlayerClassStatsState ||
        !state.PlayerInventoryState) {
        return;
    }
    const auto& order = Rules::PlayerStatsUtils::PreviewStatsOrder;
    // One row for each stat of the order, made before the loop, so that a row's index is also the
    // index of its stat.
    GetOrCreateItemViews(static_cast<int>(order.size()));
    const ClassLevelScreenRegistries& registries = *state.Registries;
    const StatUpgradeStates states = ClassStatUpgradeStateExtension::GetStatsStatesWithAddedPoints(
        *state.ClassStatUpgradeState, state.SelectedClassId, order, *state.PlayerClassStatsState, *registries.Classes,
        *state.PlayerInventoryState,
        {*registries.ItemStats, *registries.ItemStatEnchants, *registries.ItemModifierStats});
    const Battle::ClassVisualEntry* visual = registries.ClassVisuals->TryGet(state.SelectedClassId);
    const bool showRecommended =
        Rules::PlayerClassStatUtils::ShouldShowRecommendedStats(*state.PlayerClassStatsState, state.SelectedClassId);
    for (int index = 0; index < views.Count(); ++index) {
        const Core::StatId statId = At(order, index);
        // Looked up by id, so the rows keep to the preview order whatever the map holds; a stat
        // missing from it is shown with zero levels.
        const PlayerStatUpgradeState* stat = states.Find(statId);
        UpdateComponent(views[index],
                        {.ClassId = state.SelectedClassId,
                         .StatId = statId,
                         .StatState = stat ? *stat : PlayerStatUpgradeState{},
                         .AvailableStatPoints = state.AvailableStatPoints,
                         .IsRecommended = showRecommended && visual && Contains(visual->RecommendedStats, statId),
                         .OnInfoClick = {this, &ClassStatUpgradeElementsContainerUIComponent::OnInfoClick},
                         .OnAddClick = {this, &ClassStatUpgradeElementsContainerUIComponent::OnAddClick},
                         .Registries = state.Registries});
    }
}

void ClassStatUpgradeElementsContainerUIComponent::OnInfoClick(const Tooltips::ClassStatInfo& info) {
    if (currentState.OnInfoClick) {
        currentState.OnInfoClick(info);
    }
}

void ClassStatUpgradeElementsContainerUIComponent::OnAddClick(Core::StatId statId, Canvas::RectTransform& rect) {
    if (currentState.OnAddClick) {
        currentState.OnAddClick(statId, rect);
    }
}

} // namespace Orvane::Client::ClassLevel
