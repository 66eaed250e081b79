#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/closing_scope.h"
#include "relay/reader.h"
#include "relay/reliability_guarantees_channel.h"
#include "relay/writer.h"

namespace Orvane::Relay {

class NetworkObjectBuilder;

// A member's seat in a room, as a backend hands it out.
struct ConnectionParameters {
    std::uint16_t ConnectionId = 0;
    std::string ServerUdpHost;
    std::uint16_t ServerUdpPort = 0;
    std::uint64_t MemberId = 0;
    std::uint16_t RoomId = 0;
    std::vector<std::uint8_t> PrivateUserKey;
    std::uint16_t DisconnectTimeInSec = 30;
};

class ServerTimeNotDefinedException : public Exception {
public:
    ServerTimeNotDefinedException() : Exception(std::string()) {}
};

// One member's connection to one relay room. Its owner attaches it, calls `Update` once a frame and disposes of it.
// Main thread only. A failure of the library is thrown as one of the errors of result_checker.h.
class NetworkClient final : public virtual Object {
    // First, because the public members are made from it.
    const Ref<IFFI> ffi;

public:
    NetworkClient(const ConnectionParameters& parameters, Ref<Relay::CodecRegistry> codecRegistry);
    NetworkClient(const ConnectionParameters& parameters, Ref<Relay::CodecRegistry> codecRegistry, Ref<IFFI> ffi);

    // A client that was never disposed of goes without disconnecting, so that its member can come back to its objects.
    ~NetworkClient() override;

    // Receives the next batch of commands, about which `Reader` answers until the next update.
    void Update();
    // How many updates have run: a reader that is not the client's owner tells by it whether `Reader` holds news.
    std::uint64_t UpdateCount() const { return updateCount; }

    // Requests only: `IsAttached` follows when the server's answer is received.
    void AttachToRoom();
    void DetachFromRoom();
    bool IsAttached() const { return isAttached; }

    // The member leaves the room, and its objects go with it.
    void Dispose();
    // The member and its objects stay, for a new client to take over.
    void DisposeWithoutDisconnect();

    ConnectionStatus GetConnectionStatus() const;
    Statistics GetStatistics() const;
    // Throws ServerTimeNotDefinedException until the client is connected.
    std::uint64_t GetServerTimeInMs() const;

    // Selects the channel of all following sends.
    void SetReliabilityGuarantees(const ReliabilityGuaranteesChannel& channel);

    // Stops this client from bringing the library's log into the application's.
    void DisableClientLog() { enableClientLog = false; }

    NetworkObjectBuilder NewObjectBuilder(std::uint16_t objectTemplate, std::uint64_t accessGroup);

    const std::uint64_t MemberId;
    const std::uint16_t DisconnectTimeInSec;
    // The relay server it talks to.
    const std::string ServerUdpHost;
    const std::uint16_t ServerUdpPort;
    const Ref<Relay::CodecRegistry> CodecRegistry;
    const std::uint16_t Id; // the library's number for this client
    Relay::Writer Writer;
    Relay::Reader Reader;

private:
    friend class NetworkObjectBuilder;

    void FollowAttachment(std::span<const S2CCommand> commands);

    std::vector<S2CCommand> s2cCommands;
    std::optional<ReliabilityGuaranteesChannel> currentChannel;
    bool enableClientLog = true;
    bool isAttached = false;
    std::uint64_t updateCount = 0;
    bool isDisposed = false;
};

// An object being created. The fields set before `Build` reach the other members together with the creation:
//     client.NewObjectBuilder(Template, AccessGroup).SetLong(Level, 3).SetStructure(Position, position).Build();
class NetworkObjectBuilder {
public:
    NetworkObjectBuilder& SetLong(FieldId::Long field, std::int64_t value);
    NetworkObjectBuilder& SetBool(FieldId::Long field, bool value) { return SetLong(field, value); }
    NetworkObjectBuilder& SetDouble(FieldId::Double field, double value);

    template <typename T>
    NetworkObjectBuilder& SetStructure(FieldId::Structure field, const T& value) {
        client->Writer.SetStructure(object.ObjectId, field, value);
        return *this;
    }

    NetworkObject Build();

private:
    friend class NetworkClient;

    NetworkObjectBuilder(NetworkClient& client, const NetworkObject& object) : client(&client), object(object) {}

    Ref<NetworkClient> client;
    NetworkObject object;
};

// Sends on a channel for the length of a scope, and selects the default one afterwards.
class [[nodiscard]] NetworkChannelContext {
public:
    NetworkChannelContext(NetworkClient& client, const ReliabilityGuaranteesChannel& channel);

private:
    struct SelectDefault {
        void operator()() const { Client->SetReliabilityGuarantees(ReliabilityGuaranteesChannel::Default); }

        Ref<NetworkClient> Client;
    };

    ClosingScope<SelectDefault> scope;
};

} // namespace Orvane::Relay
