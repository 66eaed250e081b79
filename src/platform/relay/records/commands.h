#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/relay/records/field_type.h"
#include "platform/relay/records/network_buffer.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Relay {

// A receive fills an array of this many commands at most; the rest wait for the next one.
inline constexpr std::size_t MaxCommandsPerReceive = 1024;

enum class CommandType : std::int32_t {
    CreateObject,
    CreatedObject,
    SetLong,
    IncrementLong,
    SetDouble,
    IncrementDouble,
    SetStructure,
    SendEvent,
    TargetEvent,
    DeleteObject,
    AttachToRoom,
    DetachFromRoom,
    DeleteField,
    MemberConnected,
    MemberDisconnected,
    MemberAttached,
    MemberDetached,
    AddItem,
};

// The payloads of the commands that the server sends.
namespace S2CCommands {

struct CreateObject {
    NetworkObjectId ObjectId;
    std::uint16_t Template;
    std::uint64_t AccessGroup;
};

struct CreatedObject {
    NetworkObjectId ObjectId;
};

struct SetLong {
    NetworkObjectId ObjectId;
    std::uint16_t FieldId;
    std::int64_t Value;
};

struct SetDouble {
    NetworkObjectId ObjectId;
    std::uint16_t FieldId;
    double Value;
};

// Serves SetStructure and AddItem.
struct BinaryField {
    NetworkObjectId ObjectId;
    std::uint16_t FieldId;
    NetworkBuffer Value;
};

struct Event {
    NetworkObjectId ObjectId;
    std::uint16_t FieldId;
    NetworkBuffer EventData;
};

struct DeleteObject {
    NetworkObjectId ObjectId;
};

struct DeleteField {
    NetworkObjectId ObjectId;
    std::uint16_t FieldId;
    Relay::FieldType FieldType;
};

// Serves MemberConnected, MemberDisconnected, MemberAttached and MemberDetached.
struct Member {
    std::uint64_t MemberId;
};

} // namespace S2CCommands

union S2CCommandUnion {
    S2CCommandUnion() : CreateObject() {}

    S2CCommands::CreateObject CreateObject;
    S2CCommands::CreatedObject CreatedObject;
    S2CCommands::SetLong SetLong;
    S2CCommands::SetDouble SetDouble;
    S2CCommands::BinaryField BinaryField;
    S2CCommands::Event Event;
    S2CCommands::DeleteObject DeleteObject;
    S2CCommands::DeleteField DeleteField;
    S2CCommands::Member Member;
};

// One received command. Its type tells which member of the payload holds.
struct S2CCommand {
    CommandType Type = CommandType::CreateObject;
    S2CCommandUnion Payload;

    std::string ToString() const;
};

static_assert(sizeof(S2CCommand) == 8232 && offsetof(S2CCommand, Payload) == 8);
static_assert(offsetof(S2CCommands::CreateObject, AccessGroup) == 32 && offsetof(S2CCommands::SetLong, Value) == 32);
static_assert(offsetof(S2CCommands::BinaryField, Value) == 26 && offsetof(S2CCommands::DeleteField, FieldType) == 28);

} // namespace Orvane::Relay
