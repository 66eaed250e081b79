/*
 * Turns each operation of the interface into one call of a library function. References become
 * pointers, typed fields shrink to their numbers, and the result code is returned unchecked, which
 * leaves errors to the caller. The class holds no state: the client number in the call is all that
 * tells the library which connection is meant.
 */
#pragma once

#include "platform/relay/client/ostrel_client.h"
#include "relay/ffi.h"

namespace Orvane::Relay {

// Forwards to the real library.
class FFIImpl : public IFFI {
public:
    ResultCode CreateClient(std::uint64_t connectionId, const std::string& address, std::uint64_t memberId,
                            std::uint64_t roomId, const NetworkBuffer& privateKey, std::uint64_t disconnectTimeInSec,
                            Client& client) override {
        // These pointers reach into the caller's objects. `NetworkClient` passes the key as a
        // temporary buffer, which is gone once the full expression with this call ends.
        return create_client(connectionId, address.c_str(), memberId, roomId, &privateKey, disconnectTimeInSec,
                             &client);
    }

    ResultCode GetConnectionStatus(Client client, ConnectionStatus& status) override {
        return get_connection_status(client, &status);
    }

    ResultCode GetStatistics(Client client, Statistics& statistics) override {
        return get_statistics(client, &statistics);
    }

    ResultCode Receive(Client client, S2CCommand* commands, std::uint16_t& count) override {
        // The library is not told the length of the array, so the caller must provide room for the
        // largest batch. `NetworkClient` allocates `MaxCommandsPerReceive` entries.
        return receive(client, commands, &count);
    }

    ResultCode DestroyClient(Client client) override { return destroy_client(client); }

    ResultCode DestroyClientWithoutDisconnect(Client client) override {
        return destroy_client_without_disconnect(client);
    }

    ResultCode AttachToRoom(Client client) override { return attach_to_room(client); }
    ResultCode DetachFromRoom(Client client) override { return detach_from_room(client); }

    ResultCode SetChannelType(Client client, ReliabilityGuarantees guarantees, std::uint8_t group) override {
        return set_channel(client, guarantees, group);
    }

    ResultCode GetServerTime(Client client, std::uint64_t& milliseconds) override {
        return get_server_time(client, &milliseconds);
    }

    ResultCode Set(Client client, const Id& id, FieldId::Double field, double value) override {
        // Only the number of the field goes on; its kind is carried by the choice of function.
        // `Double{4}` ends here with 4, while `Long{4}` goes to `set_long_value` with the same 4.
        return set_double_value(client, &id, field.Id, value);
    }

    ResultCode Send(Client client, const Id& id, FieldId::Event field, const NetworkBuffer& event) override {
        return send_event(client, &id, field.Id, &event);
    }

    ResultCode Set(Client client, const Id& id, FieldId::Long field, std::int64_t value) override {
        return set_long_value(client, &id, field.Id, value);
    }

    ResultCode CreateObject(Client client, std::uint16_t objectTemplate, std::uint64_t accessGroup, Id& id) override {
        // Here the id is a result, written through the pointer, unlike in the other operations,
        // which take it as input.
        return create_object(client, objectTemplate, accessGroup, &id);
    }

    ResultCode CreatedObject(Client client, const Id& id, bool roomOwner) override {
        return created_object(client, &id, roomOwner);
    }

    ResultCode DeleteObject(Client client, const Id& id) override { return delete_object(client, &id); }

    ResultCode Set(Client client, const Id& id, FieldId::Structure field, const NetworkBuffer& value) override {
        return set_structure(client, &id, field.Id, &value);
    }

    ResultCode AddItem(Client client, const Id& id, FieldId::Items field, const NetworkBuffer& item) override {
        return add_item(client, &id, field.Id, &item);
    }
};

} // namespace Orvane::Relay
