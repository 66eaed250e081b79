/*
 * Declares the screen that presents a season, with the state it reads and the values it caches.
 * The current state brings snapshots from the store; the internal state remembers whether the
 * screen is open and which season's entries were looked up last, so that OnStateChanges can tell a
 * change from a repeat.
 */
#pragma once

#include "client/battle_pass/battle_pass_rewards.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::BattlePass {

struct BattlePassPreviewCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::BattlePassPreviewState> BattlePassPreviewState;
    // Only its Revision is read, and it is passed on to the timer.
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassPreviewInternalState {
    bool IsActive = false;
    // Not owned. Null until a season has been looked up, and null again when the visuals have no
    // entry for the pass.
    const Rules::BattlePassVisualEntry* BattlePassVisualEntry = nullptr;
    // The key of the cache: both entry pointers belong to this season and are replaced together
    // when the shown season differs.
    Core::ConfigId CurrentSeasonId;
    const Rules::BattlePassScheduleEntry* CurrentScheduledBattlePass = nullptr;
};

// Presents a new season once: its title and pictures, the time it lasts, the rewards it shows off, and the way in.
class BattlePassPreviewRootUIComponent final
    : public UI::RootUIComponent<BattlePassPreviewCurrentState, BattlePassPreviewInternalState>,
      public Model::IBackTraceTarget {
public:
    // Leaves for no screen at all, while OnOpenBattlePass goes on to the pass's rewards.
    void Back() override;
    void OnOpenBattlePass();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Need<BattlePassWidgets> widgets;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> titleText;
    Handle<Canvas::Text> description1Text;
    Handle<Canvas::Text> description2Text;
    Handle<UI::ContentImage> background;
    Handle<UI::ContentImage> illustration;
    Handle<UI::TimerUIComponent> timer;
    Handle<BattlePassPreviewRewardsContainerUIComponent> rewards;
    Handle<Canvas::Button> continueButton;

    ORVANE_FIELDS(widgets, viewToggler, titleText, description1Text, description2Text, background, illustration, timer,
                  rewards, continueButton)
    ORVANE_METHODS(Back, OnOpenBattlePass)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPreviewRootUIComponent)
