#pragma once

#include <vector>

#include "client/battle_pass/battle_pass_rewards.h"
#include "configuration/localization/localization_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/math/curve.h"
#include "platform/scene/routine.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/scroll/dynamic_scroll_container.h"

namespace Orvane::Client::BattlePass {

// Fades views in one after another.
class RevealRoutines {
public:
    void Stop();
    void Add(Routine routine) { routines.push_back(std::move(routine)); }

private:
    std::vector<Routine> routines;
};

// Where one view's fade stands, by game time. It counts from the start of the frame that began it, since what revealed
// the view came within that frame: the first frame drawn shows its own share of the fade, and a slow frame shows the
// rows instead of an empty page.
class RevealTiming {
public:
    RevealTiming(float delay, float duration);

    // From 0 before the view's turn to 1 once it is whole.
    float Progress() const;

private:
    double begin;
    float duration;
};

struct BattlePassLevelRewardsListCurrentState {
    bool IsScreenChanged = false; // the rewards tab has just been entered
    RewardClick OnItemClick;
    LevelClick OnLevelClick;
    Snapshot<State::BattlePassState> BattlePassState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// Every level but the last as a row, scrolled to the player's level when it opens or the level moves; one more row
// stays pinned at the edge with the next milestone beyond the rows in sight.
class BattlePassLevelRewardsDynamicScrollUIComponent final
    : public UI::DynamicScrollContainerUIComponent<BattlePassLevelRewardsListCurrentState, UI::None,
                                                   BattlePassLevelRewardsUIComponent> {
public:
    void UpdateMilestone();
    void RevealActiveViews();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnEnabled() override;
    void UpdateView(int index, BattlePassLevelRewardsUIComponent& view) override;
    Routine Reveal(Handle<Canvas::CanvasGroup> group, float delay);

    Handle<BattlePassLevelRewardsUIComponent> milestoneView;
    float revealDuration = 0.25f;
    float revealDelay = 0.05f;
    Curve revealCurve = Curve::Eased();
    bool revealOnEnable = false;
    std::vector<int> milestoneLevels;
    RevealRoutines reveals;

    ORVANE_FIELDS(milestoneView, revealDuration, revealDelay, revealCurve)
};

struct BattlePassRewardsCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassRewardsInternalState {
    bool IsActive = false;
    Rules::ScreenType PreviousScreen = Rules::ScreenType::None;
};

// The rewards tab: a reward that can be taken is taken by a press, any other shows what it is.
class BattlePassRewardsRootUIComponent final
    : public UI::RootUIComponent<BattlePassRewardsCurrentState, BattlePassRewardsInternalState> {
public:
    bool IsItemInfoActive(int levelIndex, bool isPremium) const;
    Task<> TakeRewardAsync(int levelIndex, bool isPremium);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnRewardClick(int levelIndex, bool isPremium, const GoodsPacks::GoodsPackElementUIComponent& element);
    void OnLevelClick(int levelIndex, bool isPremium) { TakeRewardAsync(levelIndex, isPremium); }

    Need<BattlePassWidgets> widgets;
    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> premiumInactiveIcon;
    Handle<SceneObject> premiumActiveIcon;
    Handle<BattlePassLevelRewardsDynamicScrollUIComponent> list;

    ORVANE_FIELDS(widgets, viewToggler, premiumInactiveIcon, premiumActiveIcon, list)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassLevelRewardsDynamicScrollUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassRewardsRootUIComponent)
