#pragma once

#include "core/container/destroy_token_source.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/client_core/fast_party_search_registry.h"
#include "services/rooms/room_services.h"

namespace Orvane::Client::MatchMaking {

// Asks the backend, while the global map is shown, how many players search for a group, and tells the screens.
class GroupMatchMakingActiveSearchesUpdateService final : public ObjectComponent {
    void Init() override;

    Task<> UpdateActiveConnectionsAsync(CancellationToken token);

    Need<IStore> store;
    Need<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking;
    Need<IDIDestroyTokenSource> destroyTokenSource;
    Need<Rules::FastPartySearchRegistry> fastPartySearchRegistry;

    float delay = 0;

    ORVANE_FIELDS(store, groupRoomsMatchmaking, destroyTokenSource, fastPartySearchRegistry)
};

} // namespace Orvane::Client::MatchMaking
