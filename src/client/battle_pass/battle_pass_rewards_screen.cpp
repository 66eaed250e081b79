/*
 * Feeds the battle pass state to a scrolled list of level rows and turns presses on rewards into a
 * tooltip or a claim. The root hands snapshots down only while its screen is active; the list
 * builds its rows from them and picks the pinned milestone after the layout and again on
 * scrolling. Presses come back up through callbacks that the root puts into the list's state once,
 * at creation.
 */
#include "client/battle_pass/battle_pass_rewards_screen.h"

#include <limits>

#include "client/tooltips/client_info_tooltips.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/canvas_group.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

namespace {

// The row of no level, for the pinned row when no milestone lies beyond the rows in sight.
constexpr int NoMilestoneIndex = std::numeric_limits<int>::max() - 1;

} // namespace

void BattlePassLevelRewardsDynamicScrollUIComponent::OnCreate() {
    onScroll = {this, &BattlePassLevelRewardsDynamicScrollUIComponent::UpdateMilestone};
}

void BattlePassLevelRewardsDynamicScrollUIComponent::OnStateChanges() {
    const BattlePassWidgets& widgets = *currentState.Widgets;
    const State::BattlePassState& pass = *currentState.BattlePassState;
    const Rules::BattlePassLevelsEntry* levels = widgets.Levels->TryGet(pass.CurrentBattlePassId);
    const Rules::BattlePassVisualEntry* visual = widgets.Visuals->TryGet(pass.CurrentBattlePassId);
    milestoneLevels = visual ? visual->MilestoneLevels : std::vector<int>();
    const int levelCount = levels ? CountOf(levels->Levels) : 0;
    // The last level gets no row, so a pass with fewer than two levels, or with no entry in the
    // registry, leaves the list empty.
    if (levelCount < 2) {
        UpdateViews(0);
        return;
    }
    // Row i is level index i, and the target row is clamped to the rows that exist. With 30 levels
    // there are 29 rows: Level 0 aims at row 0, Level 12 at row 11, Level 30 at row 28.
    // UpdateMilestone has to follow, as it reads which rows are in sight.
    UpdateViews(levelCount - 1, std::min(levelCount - 2, std::max(0, pass.Level - 1)), false);
    UpdateMilestone();
    if (!currentState.IsScreenChanged) {
        return;
    }
    // Cleared in the list's own state so that one entry to the screen reveals the rows once.
    currentState.IsScreenChanged = false;
    RevealActiveViews();
}

void BattlePassLevelRewardsDynamicScrollUIComponent::UpdateView(int index, BattlePassLevelRewardsUIComponent& view) {
    UI::UpdateComponent(view, {.LevelIndex = index,
                               .OnItemClick = currentState.OnItemClick,
                               .OnLevelClick = currentState.OnLevelClick,
                               .BattlePassState = currentState.BattlePassState,
                               .Snapshots = currentState.Snapshots,
                               .Widgets = currentState.Widgets});
}

// The milestones are in ascending order: the pinned row shows the first of them beyond the last row in sight.
void BattlePassLevelRewardsDynamicScrollUIComponent::UpdateMilestone() {
    // Scrolling calls this independently of state updates, so it checks that there is a pinned row
    // and a state to fill it from.
    if (!milestoneView || !currentState.Widgets) {
        return;
    }
    const View last = GetLastViewInViewport();
    const int lastVisibleLevel = (last ? last->ViewIndex : -1) + 1;
    int milestone = 0;
    // Walks down from the highest milestone, so the last one kept is the nearest. Milestones count
    // levels from 1: with 5, 10, 15 and row index 6 last in sight (level 7), it keeps 15, then 10,
    // stops at 5, and pins index 9.
    for (auto level = milestoneLevels.rbegin(); level != milestoneLevels.rend() && *level > lastVisibleLevel; ++level) {
        milestone = *level;
    }
    UpdateView(milestone > 0 ? milestone - 1 : NoMilestoneIndex, *milestoneView);
}

Handle<Canvas::CanvasGroup> BattlePassLevelRewardsDynamicScrollUIComponent::RevealedAfterTheViews() const {
    return milestoneView ? Handle<Canvas::CanvasGroup>(&milestoneView->ViewGroup()) : nullptr;
}

void BattlePassRewardsRootUIComponent::OnCreate() {
    auto& edit = list->InitState();
    edit.OnItemClick = {this, &BattlePassRewardsRootUIComponent::OnRewardClick};
    edit.OnLevelClick = {this, &BattlePassRewardsRootUIComponent::OnLevelClick};
}

void BattlePassRewardsRootUIComponent::OnStateChanges() {
    const Rules::ScreenType previous = internalState.PreviousScreen;
    const Rules::ScreenType active = currentState.ScreenState->ActiveScreen;
    {
        // The previous screen was read above, before this overwrites it. It is recorded on
        // inactive screens too, so coming back counts as a change.
        const auto internal = UpdateInternalState();
        internal->PreviousScreen = active;
        internal->IsActive = active == Rules::ScreenType::BattlePassRewards;
    }
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const auto edit = UI::UpdateComponent(list);
    edit->BattlePassState = currentState.BattlePassState;
    edit->Snapshots = {currentState.PlayerClassState, currentState.DiariesState, currentState.GlobalMapState,
                       currentState.PlayerState};
    edit->Widgets = widgets;
    edit->IsScreenChanged = active != previous;
}

void BattlePassRewardsRootUIComponent::OnRender() {
    if (!internalState.IsActive) {
        return;
    }
    const bool hasPremium = currentState.BattlePassState->HasPremium;
    premiumInactiveIcon->SetActive(!hasPremium);
    premiumActiveIcon->SetActive(hasPremium);
}

bool BattlePassRewardsRootUIComponent::IsItemInfoActive(int levelIndex, bool isPremium) const {
    const State::BattlePassState& pass = *currentState.BattlePassState;
    // Level counts the levels reached while levelIndex starts at 0: at Level 3, indices 0 to 2 are
    // reached and 3 is not. The free and premium rewards of a level are tracked in separate masks.
    return levelIndex >= pass.Level || (isPremium && !pass.HasPremium) ||
           (isPremium ? pass.PremiumRewardsCollectedMask : pass.FreeRewardsCollectedMask).Contains(levelIndex);
}

void BattlePassRewardsRootUIComponent::OnRewardClick(int levelIndex, bool isPremium,
                                                     const GoodsPacks::GoodsPackElementUIComponent& element) {
    if (IsItemInfoActive(levelIndex, isPremium)) {
        Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
        return;
    }
    TakeRewardAsync(levelIndex, isPremium);
}

Task<> BattlePassRewardsRootUIComponent::TakeRewardAsync(int levelIndex, bool isPremium) {
    const Ref<Services::ClientBattlePassService> service = widgets->Service;
    // The command captures the service and both arguments by value, so it needs nothing from this
    // component when it runs.
    co_await CollectWithLoadingAsync(store, {service, [service, levelIndex, isPremium] {
                                                 return service->CollectRewardByIndexAsync(levelIndex, isPremium);
                                             }});
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassLevelRewardsDynamicScrollUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassRewardsRootUIComponent)
