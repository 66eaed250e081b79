#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Animation {
class TimelinePlayer;
}

namespace Orvane::Client::BattlePass {

struct BattlePassHudButtonCurrentState {
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
};

// The button of the HUD that opens the battle pass, with the time left in the season. Hidden while there is no pass.
class BattlePassHudButtonRootUIComponent final : public UI::RootUIComponent<BattlePassHudButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnBattlePassClick();
    bool IsBattlePassActive() const { return State::HasBattlePass(*currentState.BattlePassState); }

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::BattlePassScheduleRegistry> schedule;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timer;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(timeProvider, schedule, localizationProvider, viewToggler, timer, button)
};

struct BattlePassLevelChangePopupCurrentState {
    Snapshot<State::BattlePassState> BattlePassState;
};

// What the popup caches between changes of the pass.
struct BattlePassLevelChangePopupInternalState {
    Handle<Animation::TimelinePlayer> PlayingTimeline;
    int PreviousLevel = 0;
    Core::BattlePassId BattlePassId;
    int MaxLevel = 0;
};

// Plays the old and the new level once the pass rises. A rise while it plays is taken in silently; so is the fall to 0
// of a new pass.
class BattlePassLevelChangePopupRootUIComponent final
    : public UI::RootUIComponent<BattlePassLevelChangePopupCurrentState, BattlePassLevelChangePopupInternalState> {
    void OnDefined() override;
    void OnCreate() override;
    void OnRender() override;
    void OnCompleteTimeline();

    Need<Rules::BattlePassLevelsRegistry> levels;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> previousLevelText;
    Handle<Canvas::Text> currentLevelText;
    Handle<Animation::TimelinePlayer> levelUpTimeline;

    ORVANE_FIELDS(levels, viewToggler, previousLevelText, currentLevelText, levelUpTimeline)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassHudButtonRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassLevelChangePopupRootUIComponent)
