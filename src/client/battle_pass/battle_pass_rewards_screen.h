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
#include "ui/scroll/revealing_dynamic_scroll.h"

namespace Orvane::Client::BattlePass {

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
    : public UI::RevealingDynamicScrollContainerUIComponent<BattlePassLevelRewardsListCurrentState, UI::None,
                                                            BattlePassLevelRewardsUIComponent> {
public:
    void UpdateMilestone();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void UpdateView(int index, BattlePassLevelRewardsUIComponent& view) override;
    Handle<Canvas::CanvasGroup> RevealedAfterTheViews() const override;

    Handle<BattlePassLevelRewardsUIComponent> milestoneView;
    std::vector<int> milestoneLevels;

    ORVANE_FIELDS(milestoneView)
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
