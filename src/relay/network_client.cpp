/*
 * Runs one client of the relay library from creation to destruction and turns its result codes
 * into exceptions. The constructor creates the native client and selects the default channel. Each
 * update then receives a batch into `s2cCommands`, hands it to `Reader` and learns from it whether
 * the member is attached. `Writer` sends under the same native id, and the builder and the channel
 * context work through the client they are given.
 */
#include "relay/network_client.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "relay/ffi_impl.h"
#include "relay/network_client_logs.h"
#include "relay/result_checker.h"

namespace Orvane::Relay {
namespace {

// Made once, before the first client.
struct StartedLog {
    StartedLog() { NetworkClientLogs::Init(); }
};

std::uint16_t CreateNativeClient(IFFI& ffi, const ConnectionParameters& parameters) {
    ProcessState::Get<StartedLog>();
    const std::string address = fmt::format("{0}:{1}", parameters.ServerUdpHost, parameters.ServerUdpPort);
    std::uint16_t id = 0;
    ResultChecker::Check(ffi.CreateClient(parameters.ConnectionId, address, parameters.MemberId, parameters.RoomId,
                                          NetworkBuffer(parameters.PrivateUserKey), parameters.DisconnectTimeInSec,
                                          id));
    return id;
}

} // namespace

NetworkClient::NetworkClient(const ConnectionParameters& parameters, Ref<Relay::CodecRegistry> codecRegistry)
    : NetworkClient(parameters, std::move(codecRegistry), MakeRef<FFIImpl>()) {
    Log::Info("NetworkClient::Connect to {0}:{1} connection#{2} room#{3} member#{4}", parameters.ServerUdpHost,
              parameters.ServerUdpPort, parameters.ConnectionId, parameters.RoomId, parameters.MemberId);
}

// The references are copied, not moved, because the later initialisers name the parameters again,
// not the members: a moved `ffi` would be null when the native client is created. Members are made
// in the order of their declaration, which puts `Id` before `Writer`.
NetworkClient::NetworkClient(const ConnectionParameters& parameters, Ref<Relay::CodecRegistry> codecRegistry,
                             Ref<IFFI> ffi)
    : ffi(ffi),
      MemberId(parameters.MemberId),
      DisconnectTimeInSec(parameters.DisconnectTimeInSec),
      ServerUdpHost(parameters.ServerUdpHost),
      ServerUdpPort(parameters.ServerUdpPort),
      CodecRegistry(codecRegistry),
      Id(CreateNativeClient(*ffi, parameters)),
      Writer(*ffi, *codecRegistry, Id),
      Reader(codecRegistry),
      s2cCommands(MaxCommandsPerReceive) {
    // `currentChannel` is still empty and so equals no channel, which makes this first selection
    // reach the library.
    SetReliabilityGuarantees(ReliabilityGuaranteesChannel::Default);
}

NetworkClient::~NetworkClient() {
    if (!isDisposed) {
        // Disposal can throw, and an exception that leaves a destructor ends the program.
        Log::Guarded([this] { DisposeWithoutDisconnect(); });
    }
}

void NetworkClient::Update() {
    std::uint16_t count = 0;
    ResultChecker::Check(ffi->Receive(Id, s2cCommands.data(), count));
    // `Reader` keeps this view until the next update, so `s2cCommands` must not be resized in
    // between. Entries past `count` are left from earlier batches.
    const std::span received(s2cCommands.data(), count);
    Reader.Update(received);
    ++updateCount;
    FollowAttachment(received);
    NetworkClientLogs::CollectLogs(enableClientLog);
}

void NetworkClient::FollowAttachment(std::span<const S2CCommand> commands) {
    for (const auto& [type, payload] : commands) {
        const bool isAboutAttachment = type == CommandType::MemberAttached || type == CommandType::MemberDetached;
        // The same commands report other members too. The payload may be read as `Member` only
        // once the type is known. The last match wins: attached, then detached in one batch leaves
        // false.
        if (isAboutAttachment && payload.Member.MemberId == MemberId) {
            isAttached = type == CommandType::MemberAttached;
        }
    }
}

void NetworkClient::AttachToRoom() {
    // Cleared first, so that an earlier attachment is not taken for the answer to this request.
    isAttached = false;
    ResultChecker::Check(ffi->AttachToRoom(Id));
}

void NetworkClient::DetachFromRoom() {
    ResultChecker::Check(ffi->DetachFromRoom(Id));
}

void NetworkClient::Dispose() {
    // Set before the call, so that the destructor does not destroy the client again if the check
    // throws.
    isDisposed = true;
    ResultChecker::Check(ffi->DestroyClient(Id));
}

void NetworkClient::DisposeWithoutDisconnect() {
    isDisposed = true;
    ResultChecker::Check(ffi->DestroyClientWithoutDisconnect(Id));
}

ConnectionStatus NetworkClient::GetConnectionStatus() const {
    ConnectionStatus status{};
    const ResultCode result = ffi->GetConnectionStatus(Id, status);
    // A client the library no longer knows has a status to report, not an error; other failures
    // still throw.
    if (result == ResultCode::ClientNotFound) {
        return ConnectionStatus::DisconnectedByClientStopped;
    }
    ResultChecker::Check(result);
    return status;
}

Statistics NetworkClient::GetStatistics() const {
    Statistics statistics;
    ResultChecker::Check(ffi->GetStatistics(Id, statistics));
    return statistics;
}

std::uint64_t NetworkClient::GetServerTimeInMs() const {
    std::uint64_t milliseconds = 0;
    ResultChecker::Check(ffi->GetServerTime(Id, milliseconds));
    // The call can succeed without a time, which shows as zero.
    if (milliseconds == 0) {
        throw ServerTimeNotDefinedException();
    }
    return milliseconds;
}

void NetworkClient::SetReliabilityGuarantees(const ReliabilityGuaranteesChannel& channel) {
    if (currentChannel == channel) {
        return;
    }
    currentChannel = channel;
    ResultChecker::Check(ffi->SetChannelType(Id, channel.ReliabilityGuarantees, channel.Group));
}

NetworkObjectBuilder NetworkClient::NewObjectBuilder(std::uint16_t objectTemplate, std::uint64_t accessGroup) {
    NetworkObject object{.Template = objectTemplate};
    ResultChecker::Check(ffi->CreateObject(Id, objectTemplate, accessGroup, object.ObjectId));
    return {*this, object};
}

NetworkObjectBuilder& NetworkObjectBuilder::SetLong(FieldId::Long field, std::int64_t value) {
    client->Writer.SetLong(object.ObjectId, field, value);
    return *this;
}

NetworkObjectBuilder& NetworkObjectBuilder::SetDouble(FieldId::Double field, double value) {
    client->Writer.SetDouble(object.ObjectId, field, value);
    return *this;
}

NetworkObject NetworkObjectBuilder::Build() {
    ResultChecker::Check(client->ffi->CreatedObject(client->Id, object.ObjectId, false));
    // Makes the template known to `Reader`, which needs it to sort a later deletion of this object
    // by template.
    client->Reader.RegisterSelfObject(object.ObjectId, object.Template);
    return object;
}

NetworkChannelContext::NetworkChannelContext(NetworkClient& client, const ReliabilityGuaranteesChannel& channel)
    : scope(SelectDefault{&client}) {
    // `scope` is made before this line, so the default channel is selected again even if the
    // selection throws. Contexts do not stack: when an inner one ends, the default is selected,
    // not the channel of the outer one.
    client.SetReliabilityGuarantees(channel);
}

} // namespace Orvane::Relay
