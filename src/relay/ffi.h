/*
 * Declares the operations of the relay client library as an interface, so that `NetworkClient` can
 * be given another implementation. Each operation returns a result code and hands other results
 * back through reference parameters, which count only after the code has been checked. The number
 * that `CreateClient` fills in is the first argument of the other operations.
 */
#pragma once

#include "platform/base/object.h"
#include "platform/relay/records/commands.h"
#include "platform/relay/records/connection.h"
#include "relay/field_id.h"

namespace Orvane::Relay {

// The relay client library as `NetworkClient` sees it: one operation for each of its entry points.
class IFFI : public virtual Object {
public:
    using Client = std::uint16_t;
    using Id = NetworkObjectId;

    virtual ResultCode CreateClient(std::uint64_t connectionId, const std::string& address, std::uint64_t memberId,
                                    std::uint64_t roomId, const NetworkBuffer& privateKey,
                                    std::uint64_t disconnectTimeInSec, Client& client) = 0;
    virtual ResultCode GetConnectionStatus(Client client, ConnectionStatus& status) = 0;
    virtual ResultCode GetStatistics(Client client, Statistics& statistics) = 0;
    // On return `count` tells how many entries at the start of `commands` belong to this batch.
    virtual ResultCode Receive(Client client, S2CCommand* commands, std::uint16_t& count) = 0;
    virtual ResultCode DestroyClient(Client client) = 0;
    virtual ResultCode DestroyClientWithoutDisconnect(Client client) = 0;
    virtual ResultCode AttachToRoom(Client client) = 0;
    virtual ResultCode DetachFromRoom(Client client) = 0;
    virtual ResultCode SetChannelType(Client client, ReliabilityGuarantees guarantees, std::uint8_t group) = 0;
    virtual ResultCode GetServerTime(Client client, std::uint64_t& milliseconds) = 0;
    // The three `Set` overloads are told apart by the type of the field, not by that of the value.
    virtual ResultCode Set(Client client, const Id& id, FieldId::Double field, double value) = 0;
    virtual ResultCode Send(Client client, const Id& id, FieldId::Event field, const NetworkBuffer& event) = 0;
    virtual ResultCode Set(Client client, const Id& id, FieldId::Long field, std::int64_t value) = 0;
    virtual ResultCode CreateObject(Client client, std::uint16_t objectTemplate, std::uint64_t accessGroup, Id& id) = 0;
    // Ends what `CreateObject` began; the builder sets the object's first fields between the two
    // calls.
    virtual ResultCode CreatedObject(Client client, const Id& id, bool roomOwner) = 0;
    virtual ResultCode DeleteObject(Client client, const Id& id) = 0;
    virtual ResultCode Set(Client client, const Id& id, FieldId::Structure field, const NetworkBuffer& value) = 0;
    virtual ResultCode AddItem(Client client, const Id& id, FieldId::Items field, const NetworkBuffer& item) = 0;
};

} // namespace Orvane::Relay
