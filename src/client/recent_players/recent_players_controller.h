#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/chat/chat_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {
struct UIGeneralRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::RecentPlayers {

// Brings the players met up to date when a view of them opens (the friend list, the chat's tab of them): their names
// and classes as their units have them now, out of the current location once they have been gone a while, and no more
// of them in the list than the "ui" section allows. Their records stay.
class RecentPlayersController final : public ObjectComponent {
public:
    void UpdateRecentPlayers();

private:
    void OnUniStatesChanged(const StateChanged<Model::NotificationState>& stateChanged);
    void OnRecentPlayersTabChanged(const Model::ChatIsRecentPlayersChangedEvent& changed);

    void UpdateUnitStates(StoreEvents& events) const;
    void RemoveDisconnectedPlayers(StoreEvents& events) const;
    void RemoveOverLimit(StoreEvents& events) const;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::UIGeneralRegistry> registry;
    Need<Battle::UnitStates> unitStates;
    Optional<Battle::RecentPlayersState> recentPlayersState;

    ORVANE_FIELDS(store, timeProvider, registry, unitStates, recentPlayersState)
    ORVANE_HANDLERS(OnUniStatesChanged, OnRecentPlayersTabChanged)
};

} // namespace Orvane::Client::RecentPlayers

ORVANE_DESCRIBED_ONCE(Orvane::Client::RecentPlayers::RecentPlayersController)
