#pragma once

#include <optional>

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/scenarios/player_in_game_message_service.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::Scenarios {

// Shows the line over the local player's unit when no screen is open and no notification but the diary's small ones
// is shown; until then the line waits.
class PlayerInGameMessageController final : public ObjectComponent, public Model::IPlayerInGameMessageService {
public:
    void AddMessage(Core::UILocalizationId content) override;

private:
    void OnScreenStateChanged(const StateChanged<Model::ScreenState>&) { TryShow(); }
    void OnNotificationStateChanged(const StateChanged<Model::NotificationState>&) { TryShow(); }
    void TryShow();
    bool IsViewFree() const;

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::PlayerInGameState> playerInGameState;
    std::optional<Core::UILocalizationId> lastMessageId;

    ORVANE_FIELDS(store, screenState, notificationState, localizationProvider, timeProvider, playerInGameState)
    ORVANE_HANDLERS(OnScreenStateChanged, OnNotificationStateChanged)
};

} // namespace Orvane::Client::Scenarios
