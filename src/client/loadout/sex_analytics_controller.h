#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/screens/screen_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Loadout {

// Reports a change of the character's sex once, as the customization screen is left, rather than every try on it.
class SexAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnNotificationStateChanged(const StateChanged<Model::ScreenState>& changed);
    // Reaches the controller before the store applies it, so the screen state still names the screen being left.
    void OnActiveNotificationChangedEvent(const Model::ActiveScreenChangedEvent& changed);

    Need<State::PlayerState> playerState;
    Need<Model::ScreenState> screenState;
    State::Sex currentSex = State::Sex::Male;

    ORVANE_FIELDS(playerState, screenState)
    ORVANE_HANDLERS(OnNotificationStateChanged, OnActiveNotificationChangedEvent)
};

} // namespace Orvane::Client::Loadout
