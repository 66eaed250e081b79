/*
 * Declares two receivers of the same location request, one that works through operations and
 * services and one that goes straight to the match switcher. In the first, a request passes from
 * handler to operation to result, and three things live on between requests: what the optional
 * fields see, the current cancellation source and the table of tiers. The handlers start the work
 * without waiting for it, so the optional fields are what keeps requests apart.
 */
#pragma once

#include <vector>

#include "client/match_making/match_making_availability_provider.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/content_delivery/download_state.h"
#include "model/match/location_requests.h"
#include "model/match/match_is_loading.h"
#include "model/match/match_making_operation.h"
#include "model/match/match_switcher.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "services/rooms/room_services.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Relay {
class CodecRegistry;
}

namespace Orvane::Client::MatchMaking {

// The one road from the wish to play a location to the loading of its battle, on the online road. It picks an
// operation by the location's match type and runs one at a time; a success goes to the match switcher, a failure with a
// message to the error dialog.
class MatchMakingOrchestrator final : public ObjectComponent {
public:
    void OnMatchMakingRequest(const Model::LocationMatchMakingRequest& request);
    void OnPartySearchRequest(const Model::LocationsMatchMakingRequest& request);
    void OnCancellation(const Model::LocationMatchMakingCancellationRequest& request);
    // Node tiers can change with the diary stage, so the tier table is rebuilt on this event.
    void OnReputationChanged(const State::DiaryStageIndexChangedEvent& change);
    void ShowDownloadFailDialog(const Model::DownloadFailedEvent& failure);

    // Takes the tier from the cached table but asks the provider for the selected rank on every
    // call.
    Services::LocationRequest CreateLocationRequest(Core::LocationId location) const;
    std::vector<Services::LocationRequest>
    GetLocationRequestsForLocations(const std::vector<Core::LocationId>& locations) const;

private:
    void Init() override;

    Task<> FindMatchAsync(Core::LocationId location);
    // Keeps the orchestrator alive until the match switcher has finished, and removes the
    // operation from the static group even when the search throws.
    Task<> ExecuteMatchMakingOperation(Ref<Model::IMatchMakingOperation> operation);
    // May return null, for a type it does not handle or for a raid or farm beside a running group
    // search. For a raid it also replaces the cancellation source, so it is more than a plain
    // factory.
    Ref<Model::IMatchMakingOperation> CreateOperation(Core::LocationId location);
    Ref<Model::IMatchMakingOperation> CreateGroupSearch(std::vector<Services::LocationRequest> requests,
                                                        Rules::MatchMakingSearchType searchType);
    void CollectLocationToTier();
    void ShowError(const std::string& message);
    void GoToGlobalMap();

    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<IStore> store;
    Need<Relay::CodecRegistry> codecRegistry;
    Need<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking;
    Need<Services::IHubRoomsMatchmakingService> hubRoomsMatchmaking;
    Need<Services::IFarmRoomsMatchmakingService> farmRoomsMatchmaking;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictions;
    Need<State::DiariesState> diariesState;
    Need<MatchMakingAvailabilityProvider> availability;
    Need<State::GlobalMapState> globalMapState;
    Need<Model::IReconnectService> reconnectService;
    Need<Model::IMatchSwitcher> matchSwitcher;
    // Set while a group search is defined in the static group; blocks another search and the farm.
    Optional<Model::ILocationPartySearchMatchMakingOperation> searchOperation;
    // Set while a solo, hub or farm operation is defined there; blocks requests for a single
    // location.
    Optional<Model::ILocationConnectionMatchMakingOperation> connectionOperation;
    Optional<Model::MatchIsLoading> matchIsLoading;
    // Supplies the text ids of the download dialog; without it no dialog appears.
    Optional<Model::DownloadState> downloadState;

    // Serves the latest group search. After Init it is replaced only when searchOperation has been
    // found empty.
    CancellationTokenSource cancellationTokenSource;
    // Node tiers by location, as they stood at Init or at the last diary stage event.
    OrderedMap<Core::LocationId, std::uint8_t> locationToTier;

    ORVANE_FIELDS(globalMapNodeDataProvider, globalMapProvider, store, codecRegistry, groupRoomsMatchmaking,
                  hubRoomsMatchmaking, farmRoomsMatchmaking, locationRegistry, localizationProvider, localizationState,
                  reputationRestrictions, diariesState, availability, globalMapState, reconnectService, matchSwitcher,
                  searchOperation, connectionOperation, matchIsLoading, downloadState)
    ORVANE_HANDLERS(OnMatchMakingRequest, OnPartySearchRequest, OnCancellation, OnReputationChanged,
                    ShowDownloadFailDialog)
};

// Local play: every location goes straight to the match switcher, played alone on this client.
class NoServerMatchmakingOrchestrator final : public ObjectComponent {
public:
    void OnMatchMakingRequest(const Model::LocationMatchMakingRequest& request);

private:
    Need<IStore> store;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    // Gives tier and rank together from one node's data, so no table of tiers is kept here.
    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::IMatchSwitcher> matchSwitcher;

    ORVANE_FIELDS(store, globalMapProvider, globalMapNodeDataProvider, locationRegistry, matchSwitcher)
    ORVANE_HANDLERS(OnMatchMakingRequest)
};

} // namespace Orvane::Client::MatchMaking
