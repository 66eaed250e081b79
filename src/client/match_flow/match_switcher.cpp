/*
 * Queues requests to enter a location and works through them in one coroutine loop, and moves a
 * running match to its next stage outside that loop. The MatchIsLoading marker in the group is the
 * shared flag: the loop and a stage switch both define it while they load, and a new request
 * starts a loop only when the marker is absent. With no loop running, a request that arrives
 * during a stage switch stays queued until LoadStageAsync finishes and starts one. Progress is
 * reported to the store as events, while the relay client and the battle ticket live in the group.
 */
#include "client/match_flow/match_switcher.h"

#include "battle/locations/scene/location_loading.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "model/match/match_is_loading.h"
#include "platform/base/log.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/items/player_items_index.h"
#include "rules/locations/location_registry.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::MatchFlow {

using Model::GoToMatch;
using Model::MatchIsLoading;

MatchSwitcher::MatchSwitcher(Ref<IStore> store, Ref<Rules::LocationRegistry> locations,
                             Ref<Battle::ILocationLoader> locationLoader, Ref<Model::IGlobalMapLoader> globalMapLoader,
                             Ref<Rules::IPlayerItems> playerItems, Handle<GroupComponent> group,
                             Ref<Rules::GlobalMapProvider> globalMapProvider)
    : store(std::move(store)),
      locations(std::move(locations)),
      locationLoader(std::move(locationLoader)),
      globalMapLoader(std::move(globalMapLoader)),
      playerItems(std::move(playerItems)),
      group(std::move(group)),
      globalMapProvider(std::move(globalMapProvider)) {}

// The fee is checked before queueing, so a request that cannot be paid does not reach the loader;
// its caller gets a default task and no error. A request that arrives while a loop is running
// needs no new one, because the loop tests the queue again after each location. The returned
// loadTask therefore stands for the whole queue, not for this request alone.
Task<> MatchSwitcher::GoToMatchAsync(GoToMatch request) {
    if (!CanPayForEntrance(request)) {
        DropRequest(request);
        return {};
    }
    requestQueue.push_back(std::move(request));
    if (!IsLoading()) {
        // Replaces the token source that a finished loop leaves behind in cts, so the new loop
        // gets a token of its own.
        CancelLoad();
        StartLoop();
        return loadTask;
    }
    // A stage switch holds the marker without a loop: the request is loaded as soon as the switch ends.
    if (stageSwitch && (!cts || loadTask.IsCompleted())) {
        return LoadAfterStageSwitchAsync();
    }
    return loadTask;
}

Task<> MatchSwitcher::LoadAfterStageSwitchAsync() {
    // Copied because LoadStageAsync resets stageSwitch before its task completes, so the optional
    // may be empty by the time the wait ends.
    const Task<> stage = *stageSwitch;
    try {
        co_await stage;
    } catch (...) { // NOLINT(bugprone-empty-catch): the stage's own caller hears of its failure.
    }
    // loadTask is read only after the stage has ended: LoadStageAsync starts the loop for the
    // queued request in its last steps, and until then loadTask is still the previous one.
    co_await loadTask;
}

// Nobody else holds the relay client of a dropped request: its seat in the room is given up.
void MatchSwitcher::DropRequest(const GoToMatch& request) {
    if (request.NetworkClient) {
        request.NetworkClient->Dispose();
    }
}

// Answers yes when there is nothing to check against: no price state in the store, or no price for
// this location. Maze locations share one price and are not looked up by id. The items are only
// compared with the fee; nothing is deducted here.
bool MatchSwitcher::CanPayForEntrance(const GoToMatch& request) const {
    const Ref<State::LocationEnterPriceState> prices = store->Get<State::LocationEnterPriceState>();
    if (!prices) {
        return true;
    }
    std::optional<State::LocationEnterPrice> price;
    if (globalMapProvider->IsMazeLocation(request.LocationId)) {
        price = prices->MazeLocationEnterPrice;
    } else if (const auto* found = prices->LocationEnterPrices.Find(request.LocationId)) {
        price = *found;
    }
    if (!price) {
        return true;
    }
    return Rules::HoldsTheFee(*playerItems, price->Id, price->Count);
}

// The marker can come from the loop or from a stage switch, so true does not prove that loadTask
// is still running.
bool MatchSwitcher::IsLoading() const {
    return static_cast<bool>(group->Cast<MatchIsLoading>());
}

void MatchSwitcher::UndefineMatchIsLoading() {
    Undefine<MatchIsLoading>();
}

// Cancels without waiting. The token is not handed to the location loader, so a location that is
// already loading runs on. Removing the marker at once is what lets the next request start a new
// loop.
void MatchSwitcher::CancelLoad() {
    if (cts) {
        cts->Cancel();
        cts.reset();
    }
    UndefineMatchIsLoading();
}

void MatchSwitcher::StartLoop() {
    cts.emplace();
    loadTask = LoadThroughQueueAsync(cts->Token());
}

Task<> MatchSwitcher::LoadThroughQueueAsync(CancellationToken token) {
    try {
        while (!requestQueue.empty()) {
            GoToMatch request = std::move(requestQueue.front());
            requestQueue.pop_front();
            if (token.IsCancellationRequested()) {
                DropRequest(request);
                break;
            }
            // With two requests queued, the marker of the first is still defined when the loop
            // comes round to the second. It is taken out so that the new marker, with the values
            // of the location now loading, replaces it.
            UndefineMatchIsLoading();
            group->Define(MatchIsLoading::WithValues(request));
            co_await LoadLocationAsync(std::move(request));
        }
    } catch (...) {
        if (!token.IsCancellationRequested()) {
            UndefineMatchIsLoading();
        }
        throw;
    }
    // A cancelled loop lost its marker already, and another loop may have defined a new one since.
    if (!token.IsCancellationRequested()) {
        UndefineMatchIsLoading();
    }
}

// A failure of the loader ends in a dialog and not in an exception, so the loop goes on to the
// next request. An exception from the steps before the try leaves through the loop and fails
// loadTask.
Task<> MatchSwitcher::LoadLocationAsync(GoToMatch request) {
    // Has to come before the new client and ticket are defined, since it undefines whichever
    // client and ticket the group holds.
    PrepareTransition(request.LocationId);
    if (request.NetworkClient) {
        group->Define(request.NetworkClient);
    }
    const Rules::LocationEntry& entry = locations->Get(request.LocationId);
    // A request without a relay client is a local solo battle: its ticket gets IsLocalSolo true
    // and MemberId 0.
    group->Define(Model::BattleTicket{.IsLocalSolo = !request.NetworkClient,
                                      .MemberId = request.NetworkClient ? request.NetworkClient->MemberId : 0,
                                      .MatchId = request.MatchId,
                                      .LocationName = entry.Name,
                                      .LocationTier = request.LocationTier,
                                      .LocationRank = request.LocationRank,
                                      .MatchType = request.MatchType,
                                      .MatchMakingSearchType = request.MatchMakingSearchType});
    std::exception_ptr failure;
    try {
        co_await locationLoader->LoadLocationAsync(request.LocationId, entry);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The dialog tells the player; the log keeps what failed for whoever looks into it.
        Log::Exception(failure);
        // Takes back the client and ticket defined above, so the group keeps neither for a
        // location that did not load.
        UndefineMatchAndBattle();
        ShowError(failure);
    }
}

void MatchSwitcher::PrepareTransition(Core::LocationId locationId) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = locationId});
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    // Sent before the client and ticket of the old battle are removed from the group.
    group->Send(Model::ExitBattle::Instance());
    UndefineMatchAndBattle();
}

void MatchSwitcher::UndefineMatchAndBattle() {
    Undefine<Relay::NetworkClient>();
    if (const Ref<Model::BattleTicket> ticket = group->Cast<Model::BattleTicket>()) {
        group->Undefine(*ticket);
    }
}

namespace {

// In the player's language once the texts have loaded; before that, and for a text the game lacks, in English.
std::string TextOf(const Handle<GroupComponent>& group, std::string_view key, std::string_view english) {
    const Ref<Configuration::ILocalizationProvider> texts =
        group ? group->Cast<Configuration::ILocalizationProvider>() : nullptr;
    const std::string& text =
        texts ? texts->GetLocalizedString(Core::IdOf<Core::UILocalizationId>(key)) : std::string();
    return text.empty() ? std::string(english) : text;
}

} // namespace

// Apply is the one button left enabled, so the dialog leads to the global map.
void MatchSwitcher::ShowError(const std::exception_ptr& error) {
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = TextOf(group, "shell.location_load_failed", "Could not load location"),
                       .DescriptionValue = MessageOf(error),
                       .ApplyButtonText = TextOf(group, "shell.ok", "Ok"),
                       .CancelButtonText = "",
                       .OnApplyClick = {this, [this] { GoToGlobalMapAsync(); }},
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = false,
                       .IsCloseButtonEnable = false,
                       .IsBackButtonEnable = false}});
}

Task<> MatchSwitcher::GoToGlobalMapAsync() {
    CancelLoad();
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true});
    return globalMapLoader->LoadSceneAsync();
}

Task<> MatchSwitcher::SwitchStageAsync(Core::LocationId locationId) {
    Task<> stage = LoadStageAsync(locationId);
    // A stage that loaded at once has already ended its switch.
    if (!stage.IsCompleted()) {
        // Kept so that GoToMatchAsync can wait for the switch. Storing a finished stage would
        // leave a stale value, because the reset in LoadStageAsync has already run by then.
        stageSwitch = stage;
    }
    return stage;
}

// Unlike LoadLocationAsync, this keeps the relay client and the ticket in the group and changes
// only the location name on the ticket. The marker takes tier, rank and match data from that
// ticket, or default values when there is none.
Task<> MatchSwitcher::LoadStageAsync(Core::LocationId locationId) {
    const Rules::LocationEntry& entry = locations->Get(locationId);
    PrepareStageSwitch(locationId);
    const Ref<Model::BattleTicket> ticket = group->Cast<Model::BattleTicket>();
    Model::BattleTicket stage = ticket ? *ticket : Model::BattleTicket();
    stage.LocationName = entry.Name;
    if (ticket) {
        ticket->LocationName = entry.Name;
    }
    group->Define(MatchIsLoading::WithValues({.LocationId = locationId,
                                              .LocationTier = stage.LocationTier,
                                              .LocationRank = stage.LocationRank,
                                              .NetworkClient = group->Cast<Relay::NetworkClient>(),
                                              .MatchId = stage.MatchId,
                                              .MatchType = stage.MatchType,
                                              .MatchMakingSearchType = stage.MatchMakingSearchType}));
    std::exception_ptr failure;
    try {
        co_await locationLoader->LoadLocationAsync(locationId, entry);
    } catch (...) {
        failure = std::current_exception();
    }
    // These steps run after success and failure alike, which is why the exception is held back to
    // the end. The marker and stageSwitch are cleared first, then requests that queued up during
    // the switch get their loop, and only then does the caller hear of the failure.
    UndefineMatchIsLoading();
    stageSwitch.reset();
    if (!requestQueue.empty()) {
        CancelLoad();
        StartLoop();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void MatchSwitcher::PrepareStageSwitch(Core::LocationId locationId) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = locationId});
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    KeepTheSeatForTheStage(locationId);
    group->Send(Model::ExitStage::Instance());
}

// The seat kept for a restart names the stage that the match is now on: a player who starts again while the room
// plays this stage loads this stage, not the one that the room has left.
void MatchSwitcher::KeepTheSeatForTheStage(Core::LocationId locationId) {
    const Ref<Model::IReconnectService> reconnect = group->Cast<Model::IReconnectService>();
    const std::optional<Model::PreviousConnection> kept =
        reconnect ? reconnect->TryGetPreviousConnection() : std::nullopt;
    // Nothing is registered when there is no reconnect service, no kept seat, or a seat that
    // already names this stage. Otherwise only the location changes: a seat kept for location 12
    // is registered again for 13 with the same connection parameters, tier and rank.
    if (!kept || kept->LocationId == locationId) {
        return;
    }
    reconnect->RegisterConnection(kept->ConnectionParams, locationId, kept->LocationTier, kept->LocationRank);
}

} // namespace Orvane::Client::MatchFlow
