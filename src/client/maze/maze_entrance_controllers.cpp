/*
 * Answers a request to enter a maze floor and starts the match: online the rooms service supplies
 * the room and the stages, in local play the client looks the stages up. When the floor cannot be
 * entered, both controllers end in the same message, which is worked out from the fee set aside in
 * the store and the player's items. That fee has to be in the store before the request arrives, as
 * the check reads it from there; with none set aside the message says that the floor is closed.
 */
#include "client/maze/maze_entrance_controllers.h"

#include <optional>
#include <utility>

#include "client/maze/maze_match_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/popups/popup_state.h"
#include "platform/base/text/format.h"
#include "rules/items/player_items_index.h"
#include "services/rooms/network_client_factory.h"
#include "services/rooms/room_services.h"
#include "state/global_map/location_enter_price_state.h"

namespace Orvane::Client::Maze {

namespace {

// The fee set aside for the floor, when there is one.
std::optional<State::LocationEnterPrice> FeeSetAside(IStore& store) {
    const Ref<State::LocationEnterPriceState> prices = store.Get<State::LocationEnterPriceState>();
    return prices ? prices->MazeLocationEnterPrice : std::nullopt;
}

// True when no fee is set aside.
bool HoldsTheFeeSetAside(IStore& store, Rules::IPlayerItems& items) {
    const std::optional<State::LocationEnterPrice> fee = FeeSetAside(store);
    return !fee || Rules::HoldsTheFee(items, fee->Id, fee->Count);
}

} // namespace

std::string FeeLackingText(const Configuration::ILocalizationProvider& localization,
                           const Rules::ItemVisualRegistry& visuals, Core::UILocalizationId format, Core::ItemId item) {
    const Rules::ItemVisualEntry* visual = visuals.TryGet(item);
    const std::string name =
        visual ? localization.GetLocalizedString(visual->GetByRank(0).NameStringId) : std::string();
    return FormatText(localization.GetLocalizedString(format), name);
}

void SayWhyTheFloorIsNotEntered(IStore& store, Rules::IPlayerItems& items,
                                const Configuration::ILocalizationProvider& localization,
                                const Rules::ItemVisualRegistry& visuals) {
    // The check fails only when a fee is set aside, so the second read has a value to take the
    // item from; nothing may clear the fee in between.
    std::string why = HoldsTheFeeSetAside(store, items)
                          ? localization.GetLocalizedString(FloorClosedId)
                          : FeeLackingText(localization, visuals, FloorFeeLackingId, FeeSetAside(store)->Id);
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default, .Message = std::move(why)}});
}

void OnlineMazeEntranceController::OnEntranceRequested(const Model::MazeEntranceRequested& request) {
    // A request made while another is under way is dropped, not queued.
    if (requestProcessing) {
        return;
    }
    requestProcessing = true;
    EnterAsync(request.RequestedFloorIndex);
}

// The flag is cleared also when the call fails, or no later entrance would be heard.
Task<> OnlineMazeEntranceController::EnterAsync(std::uint16_t floorIndex) {
    Services::EnterMazeResponse response;
    try {
        response = co_await rooms->EnterAsync(floorIndex);
    } catch (...) {
        requestProcessing = false;
        throw;
    }
    // Cleared before the answer is looked at, so that a refused entrance can be tried again.
    requestProcessing = false;
    if (!response.EntranceData) {
        // The reason is worked out from the client's own fee and items, not taken from the
        // response.
        SayWhyTheFloorIsNotEntered(*store, *playerItems, *localizationProvider, *itemVisualRegistry);
        co_return;
    }
    const Services::MazeEntranceData& entrance = *response.EntranceData;
    const Ref<Relay::NetworkClient> client = Services::OstrelNetworkClientFactory::CreateClient(
        entrance.Connection, codecRegistry, Relay::OstrelLogLevel::Error);
    MazeMatchUtils::StartMatch(floorIndex, entrance.Locations, Group(), *matchSwitcher, client,
                               Rules::MatchMakingSearchType::Solo, entrance.Connection->RoomId);
}

// The match switcher would drop a floor whose fee is not held without a word.
void NoServerMazeEntranceController::OnEntranceRequested(const Model::MazeEntranceRequested& request) {
    const std::vector<Core::LocationId> stages = locations->GetLocations(request.RequestedFloorIndex);
    if (stages.empty()) {
        Log::Warning("The maze has no stages for floor {0}", request.RequestedFloorIndex);
    }
    // A floor with no stages is reported as closed when the fee is held or none is set aside; when
    // the fee is lacking too, that lack is what the player reads.
    if (stages.empty() || !HoldsTheFeeSetAside(*store, *playerItems)) {
        SayWhyTheFloorIsNotEntered(*store, *playerItems, *localizationProvider, *itemVisualRegistry);
        return;
    }
    // Local play has no room, so the network client is null and the room id is 0.
    MazeMatchUtils::StartMatch(request.RequestedFloorIndex, stages, Group(), *matchSwitcher, nullptr,
                               Rules::MatchMakingSearchType::Solo, 0);
}

} // namespace Orvane::Client::Maze
