/*
 * Remembers the last battle connection in the store and uses it to get the player back into that
 * room. Registering a connection stores its address and an encrypted key; a later start reads them
 * back, picks the room service by the location's match type and asks it for the seat. The outcome
 * is either a network client or a flag that says why there is none. A subscription to the party
 * state keeps the stored party flag current alongside.
 */
#include "client/reconnect/reconnect_service.h"

#include "model/party/custom_party_states.h"
#include "platform/base/log.h"
#include "platform/base/text/base64.h"
#include "platform/base/types/scalars.h"
#include "platform/device/secrets.h"
#include "rules/locations/location_registry.h"
#include "services/rooms/network_client_factory.h"
#include "services/rooms/room_services.h"

namespace Orvane::Client::Reconnect {
namespace {

using Model::ReconnectResult;

// The state holds the key as text, so the encrypted bytes are turned into Base64. DecryptKey
// undoes the two steps in reverse order.
std::string EncryptKey(const std::vector<std::uint8_t>& key) {
    return ToBase64(Secrets::Encrypt(key));
}

// A key that does not decrypt is taken as the plain bytes.
std::vector<std::uint8_t> DecryptKey(const std::string& key) {
    // Text that is not Base64 gives an empty key and no exception.
    std::optional<std::vector<std::uint8_t>> bytes = TryFromBase64(key);
    if (!bytes) {
        return {};
    }
    if (auto decrypted = Secrets::TryDecrypt(*bytes)) {
        return std::move(*decrypted);
    }
    return std::move(*bytes);
}

} // namespace

ReconnectService::ReconnectService(Ref<Store> store, Ref<Services::IHubRoomsMatchmakingService> hubRooms,
                                   Ref<Services::IGroupRoomsMatchmakingService> groupRooms,
                                   Ref<Services::IFarmRoomsMatchmakingService> farmRooms,
                                   Ref<Rules::LocationRegistry> locations, Ref<Relay::CodecRegistry> codecRegistry,
                                   Ref<Model::ReconnectState> state)
    : store(std::move(store)),
      hubRooms(std::move(hubRooms)),
      groupRooms(std::move(groupRooms)),
      farmRooms(std::move(farmRooms)),
      locations(std::move(locations)),
      codecRegistry(std::move(codecRegistry)),
      state(std::move(state)) {
    // Written with this-> because plain store names the parameter here, which the initializer list
    // has already moved from.
    partySubscription =
        this->store->Subscribe(StateTypeOf<Model::CustomPartyState>(), {this, &ReconnectService::OnPartyChanged});
}

// The preferences may have put a newer state into the store since this service was made.
const Model::ReconnectState& ReconnectService::State() const {
    // Falls back to the state given at construction while the store has none. The result is a
    // reference, so callers read it before they dispatch anything and do not keep it.
    const Ref<Model::ReconnectState> current = store->Get<Model::ReconnectState>();
    return current ? *current : *state;
}

void ReconnectService::OnPartyChanged(IMutableState& party) {
    // The cast holds because the subscription was made for CustomPartyState.
    const bool isInParty = Model::HasMembers(static_cast<const Model::CustomPartyState&>(party));
    // The party changes far more often than this flag. If it had members before and still has
    // some, nothing is dispatched; just a change between the two cases is.
    if (isInParty != State().IsInCustomParty) {
        store->Dispatch(Model::ReconnectPartyStateChangedEvent{.IsInParty = isInParty});
    }
}

void ReconnectService::RegisterConnection(const Model::ConnectionParams& connectionParams, Core::LocationId locationId,
                                          std::uint8_t customPartyLocationTier, std::uint16_t customPartyLocationRank) {
    // The key is encrypted before it enters the event, so the stored state does not hold the plain
    // bytes.
    store->Dispatch(Model::ConnectedToBattleEvent{.Host = connectionParams.OstrelServerGameHost,
                                                  .Port = connectionParams.OstrelServerGamePort,
                                                  .RoomId = connectionParams.RoomId,
                                                  .Key = EncryptKey(connectionParams.PrivateMemberKey),
                                                  .LocationId = locationId,
                                                  .LocationTier = customPartyLocationTier,
                                                  .LocationRank = customPartyLocationRank,
                                                  .ConnectionId = 0});
}

std::optional<Model::PreviousConnection> ReconnectService::TryGetPreviousConnection() const {
    const Model::ReconnectState& current = State();
    // Both are needed to reach the room again, so a state with just one of them counts as no
    // connection.
    if (current.Key.empty() || current.Host.empty()) {
        return std::nullopt;
    }
    return Model::PreviousConnection{.ConnectionParams = {.OstrelServerGameHost = current.Host,
                                                          .OstrelServerGamePort = current.Port,
                                                          .PrivateMemberKey = DecryptKey(current.Key),
                                                          .RoomId = current.RoomId},
                                     .LocationId = current.LocationId,
                                     .LocationTier = current.LocationTier,
                                     .LocationRank = current.LocationRank};
}

// The connection is taken by value so that it lives in the coroutine's frame: it is still read
// after the await, when a caller's own object could be gone.
Task<ReconnectResult> ReconnectService::ReconnectAsync(Model::PreviousConnection previousConnection,
                                                       CancellationToken cancellation) {
    const Rules::MatchType matchType = locations->Get(previousConnection.LocationId).MatchType;
    // The three services share this interface, so one call below serves them all. It stays null
    // for a match type without reconnect.
    Services::IRoomReconnectService* rooms = nullptr;
    switch (matchType) {
    case Rules::MatchType::Hub:
        rooms = hubRooms.Get();
        break;
    case Rules::MatchType::Raid:
        rooms = groupRooms.Get();
        break;
    case Rules::MatchType::Farm:
        rooms = farmRooms.Get();
        break;
    default:
        Log::Error("There is no reconnect for {0}", EnumToString(matchType));
        break;
    }
    // Starts as an error so that an unsupported match type, which skips the request, ends as
    // IsNowhereToConnect unless it was cancelled.
    std::optional<Model::ReconnectResponse> response = Model::ReconnectResponse{.IsError = true};
    if (rooms) {
        try {
            response = co_await rooms->ReconnectAsync(previousConnection.ConnectionParams, cancellation);
        } catch (...) {
            // Any exception ends here as a request error, even one thrown because of a
            // cancellation, since the token is checked further down.
            Log::Warning("Could not reconnect to {0}: {1}", previousConnection.LocationId,
                         Describe(std::current_exception()));
            co_return ReconnectResult{.IsRequestError = true};
        }
    }
    // Comes before the response is used: an empty one must not be dereferenced, and a cancelled
    // request yields no client even if the backend granted the seat.
    if (cancellation.IsCancellationRequested() || !response) {
        co_return ReconnectResult{.IsRequestCancelled = true};
    }
    // The backend did answer here, which sets this case apart from IsRequestError, where no answer
    // came.
    if (response->IsError || !response->Connection) {
        Log::Info("The backend has no seat in {0} to return to", previousConnection.LocationId);
        co_return ReconnectResult{.IsNowhereToConnect = true};
    }
    co_return ReconnectResult{
        .Client = Services::OstrelNetworkClientFactory::CreateClient(response->Connection, codecRegistry)};
}

// A seat let go is said in the log: a client closed in a battle leaves it this way, and its next start is at home.
void ReconnectService::ClearConnections() {
    const Model::ReconnectState& current = State();
    if (!current.Key.empty() && !current.Host.empty()) {
        // Logged before the dispatch, because the event may change the state that current refers
        // to.
        Log::Info("The seat in {0} is let go: a start after this one does not return to it", current.LocationId);
    }
    store->Dispatch(Model::DisconnectedFromBattleEvent());
}

bool ReconnectService::WasInParty() const {
    // Reads the stored flag and not the live party, so it can tell how things stood before a
    // restart.
    return State().IsInCustomParty;
}

Task<ReconnectResult> StubReconnectService::ReconnectAsync(Model::PreviousConnection, CancellationToken) {
    // Makes no request and reports a cancellation, so a caller gets neither a client nor an error.
    co_return ReconnectResult{.IsRequestCancelled = true};
}

} // namespace Orvane::Client::Reconnect
