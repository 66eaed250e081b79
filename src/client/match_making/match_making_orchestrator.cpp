/*
 * Takes a request for one location or several, builds the matching operation, runs it and hands a
 * successful result to the match switcher. While it runs, the operation is defined in the static
 * group, and the optional fields that see it there turn away requests that would collide with it.
 * The cancellation source is shared state: a group search takes its token at creation, and the
 * cancel handler fires whichever source is current. The local variant at the end uses no
 * operations and goes to the switcher directly.
 */
#include "client/match_making/match_making_orchestrator.h"

#include "client/match_making/match_making_operations.h"
#include "model/dialogs/yes_no_notification.h"
#include "relay/codecs/codec_registry.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Client::MatchMaking {
namespace {

// The time-out dialog of a group search uses the same header text id.
constexpr Core::UILocalizationId ErrorHeaderId(-1608314997);
constexpr Core::UILocalizationId ErrorApplyButtonId(1436684862);

} // namespace

void MatchMakingOrchestrator::Init() {
    cancellationTokenSource = CancellationTokenSource();
    // The table has to be filled before the first request, or locations would be sent with tier 0.
    CollectLocationToTier();
}

void MatchMakingOrchestrator::OnMatchMakingRequest(const Model::LocationMatchMakingRequest& request) {
    // A running group search is no obstacle here: CreateOperation refuses a raid or a farm beside
    // it and lets solo and hub locations through.
    if (matchIsLoading || connectionOperation) {
        return;
    }
    FindMatchAsync(request.LocationId);
}

void MatchMakingOrchestrator::OnPartySearchRequest(const Model::LocationsMatchMakingRequest& request) {
    if (matchIsLoading || searchOperation) {
        return;
    }
    // The guard above has found no search, so no running one still observes the old source.
    cancellationTokenSource.Dispose();
    cancellationTokenSource = CancellationTokenSource();
    ExecuteMatchMakingOperation(CreateGroupSearch(GetLocationRequestsForLocations(request.LocationIds),
                                                  Rules::MatchMakingSearchType::FastParty));
}

void MatchMakingOrchestrator::OnCancellation(const Model::LocationMatchMakingCancellationRequest&) {
    // Reaches only a group search, as the other operations take no token.
    cancellationTokenSource.Cancel();
}

void MatchMakingOrchestrator::OnReputationChanged(const State::DiaryStageIndexChangedEvent&) {
    CollectLocationToTier();
}

Task<> MatchMakingOrchestrator::FindMatchAsync(Core::LocationId location) {
    const Ref<Model::IMatchMakingOperation> operation = CreateOperation(location);
    if (operation) {
        co_await ExecuteMatchMakingOperation(operation);
    }
}

// A running group search keeps the source whose token it observes: the source is replaced only when a new group search
// starts, so that the cancel button still reaches the search that runs.
Ref<Model::IMatchMakingOperation> MatchMakingOrchestrator::CreateOperation(Core::LocationId location) {
    const Rules::LocationEntry& entry = locationRegistry->Get(location);
    // Asked before the match type, so a hub, farm or raid is also played alone where match making
    // is not allowed.
    if (!availability->IsMatchMakingAllowed(location)) {
        return MakeRef<LocalSoloEnterOperation>(location);
    }
    switch (entry.MatchType) {
    case Rules::MatchType::Solo:
        return MakeRef<LocalSoloEnterOperation>(location);
    case Rules::MatchType::Hub:
        return MakeRef<HubMatchMakingOperation>(location, codecRegistry, hubRoomsMatchmaking);
    case Rules::MatchType::Raid:
        if (searchOperation) {
            return nullptr;
        }
        cancellationTokenSource.Dispose();
        cancellationTokenSource = CancellationTokenSource();
        return CreateGroupSearch({CreateLocationRequest(location)}, Rules::MatchMakingSearchType::Group);
    case Rules::MatchType::Farm:
        // Unlike a hub, a farm is not entered while a group is searched for.
        if (searchOperation) {
            return nullptr;
        }
        return MakeRef<FarmMatchMakingOperation>(location, codecRegistry, farmRoomsMatchmaking);
    default:
        return nullptr;
    }
}

Ref<Model::IMatchMakingOperation>
MatchMakingOrchestrator::CreateGroupSearch(std::vector<Services::LocationRequest> requests,
                                           Rules::MatchMakingSearchType searchType) {
    // Takes the token of the source in place now, so a caller has to renew the source first.
    return MakeRef<GroupMatchMakingOperation>(std::move(requests), searchType, codecRegistry,
                                              Handle<GroupComponent>(StaticGroup::Instance()), groupRoomsMatchmaking,
                                              store, cancellationTokenSource.Token());
}

Task<> MatchMakingOrchestrator::ExecuteMatchMakingOperation(Ref<Model::IMatchMakingOperation> operation) {
    const Ref<MatchMakingOrchestrator> self(this);
    const Handle<StaticGroup> group = StaticGroup::Instance();
    // Defined before the wait, so that searchOperation or connectionOperation is set while the
    // operation runs.
    group->Define(operation);
    Model::MatchMakingResult result;
    try {
        result = co_await operation->FindMatchAsync();
    } catch (...) {
        // The group is tested again, since it may have gone during the wait; the operation is
        // removed before the error travels on.
        if (group) {
            group->Undefine(operation);
        }
        throw;
    }
    // Removed before the error dialog or the match, so that a new attempt is not refused because
    // of a finished one.
    if (group) {
        group->Undefine(operation);
    }
    if (!result.IsSuccess) {
        ShowError(result.Exception);
        co_return;
    }
    // A solo result has no connection, so there is nothing to reconnect to; a result with one is
    // registered before the match loads.
    if (result.ConnectionParams) {
        reconnectService->RegisterConnection(*result.ConnectionParams, result.LocationId, result.LocationTier,
                                             result.LocationRank);
    }
    // Location, tier and rank come from the result, not the request: a fast party search asks for
    // several locations, and only the backend's answer names the one to play.
    co_await matchSwitcher->GoToMatchAsync({.LocationId = result.LocationId,
                                            .LocationTier = result.LocationTier,
                                            .LocationRank = result.LocationRank,
                                            .NetworkClient = result.NetworkClient,
                                            .MatchId = result.MatchId,
                                            .MatchType = operation->MatchType(),
                                            .MatchMakingSearchType = operation->MatchMakingSearchType()});
}

Services::LocationRequest MatchMakingOrchestrator::CreateLocationRequest(Core::LocationId location) const {
    // A location that is not in the table gets tier 0.
    const std::uint8_t* tier = locationToTier.Find(location);
    return {.Id = location,
            .Tier = tier ? *tier : std::uint8_t(0),
            .LocationUserRank = globalMapNodeDataProvider->GetSelectedRank(location)};
}

std::vector<Services::LocationRequest>
MatchMakingOrchestrator::GetLocationRequestsForLocations(const std::vector<Core::LocationId>& locations) const {
    std::vector<Services::LocationRequest> requests;
    requests.reserve(locations.size());
    for (const Core::LocationId location : locations) {
        requests.push_back(CreateLocationRequest(location));
    }
    return requests;
}

void MatchMakingOrchestrator::CollectLocationToTier() {
    // Built apart and moved in as a whole, so no old entry lingers, and an error on the way leaves
    // the old table as it was.
    OrderedMap<Core::LocationId, std::uint8_t> table;
    for (const auto& [location, node] : globalMapProvider->LocationsToNodes()) {
        table.Set(location, reputationRestrictions->GetNodeTier(node));
    }
    locationToTier = std::move(table);
}

void MatchMakingOrchestrator::ShowError(const std::string& message) {
    // A failure without a message shows nothing, and neither does one after the static group is
    // gone.
    if (!StaticGroup::Instance() || message.empty()) {
        return;
    }
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = localizationProvider->GetLocalizedString(ErrorHeaderId),
                       .DescriptionValue = message,
                       .ApplyButtonText = localizationProvider->GetLocalizedString(ErrorApplyButtonId),
                       .CancelButtonText = "",
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = false,
                       .IsCloseButtonEnable = true,
                       .IsBackButtonEnable = true}});
}

void MatchMakingOrchestrator::ShowDownloadFailDialog(const Model::DownloadFailedEvent& failure) {
    if (!downloadState) {
        return;
    }
    const Core::UILocalizationId header = failure.Error == Model::DownloadError::StorageSpace
                                              ? downloadState->NoSpaceErrorHeader
                                              : downloadState->OtherErrorHeader;
    Action apply;
    // Only a downloadable location makes the button lead to the global map; otherwise the click
    // gets an empty action.
    if (failure.IsDownloadableLocation) {
        apply = {this, [this] { GoToGlobalMap(); }};
    }
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = localizationProvider->GetLocalizedString(header),
                       .DescriptionValue = failure.Message,
                       .ApplyButtonText = localizationProvider->GetLocalizedString(downloadState->OkayButtonText),
                       .CancelButtonText = "",
                       .OnApplyClick = apply,
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = false,
                       .IsCloseButtonEnable = false,
                       .IsBackButtonEnable = false}});
}

void MatchMakingOrchestrator::GoToGlobalMap() {
    matchSwitcher->GoToGlobalMapAsync();
}

void NoServerMatchmakingOrchestrator::OnMatchMakingRequest(const Model::LocationMatchMakingRequest& request) {
    const Rules::LocationEntry& entry = locationRegistry->Get(request.LocationId);
    // Tier 1 and rank 0 are used when the location has no node on the global map.
    std::uint8_t tier = 1;
    std::uint16_t rank = 0;
    if (const auto node = globalMapProvider->TryGetGlobalMapNodeByLocationId(request.LocationId)) {
        const Rules::GlobalMapNodeData data = globalMapNodeDataProvider->GetGlobalMapNodeData(*node);
        tier = data.CurrentTier;
        rank = data.SelectedRank;
    }
    // No network client is given and the match id is 0, while the match type stays the location's
    // own, so a raid is still passed on as a raid, only without a search.
    matchSwitcher->GoToMatchAsync({.LocationId = request.LocationId,
                                   .LocationTier = tier,
                                   .LocationRank = rank,
                                   .MatchId = 0,
                                   .MatchType = entry.MatchType,
                                   .MatchMakingSearchType = Rules::MatchMakingSearchType::Solo});
}

} // namespace Orvane::Client::MatchMaking
