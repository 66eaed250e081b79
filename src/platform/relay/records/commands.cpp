/*
 * Turns a command into one line of text. The command's type picks both the name and the union
 * member to read, so the two must agree. Types without a case of their own, such as AddItem, give
 * an empty payload text, and their line ends with the space after the name.
 */
#include "platform/relay/records/commands.h"

#include <array>

#include <fmt/format.h>

namespace Orvane::Relay {
namespace {

std::string NameOf(CommandType type) {
    // Looked up by the enum's number, so the order must stay that of CommandType: SetLong is 2 and
    // finds the third name.
    static constexpr std::array Names{
        "CreateObject",    "CreatedObject",  "SetLong",     "IncrementLong",   "SetDouble",
        "IncrementDouble", "SetStructure",   "SendEvent",   "TargetEvent",     "DeleteObject",
        "AttachToRoom",    "DetachFromRoom", "DeleteField", "MemberConnected", "MemberDisconnected",
        "MemberAttached",  "MemberDetached", "AddItem"};
    // A negative type turns into a huge index, so one test covers both ends: -1 and 18 are printed
    // as numbers.
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<std::int32_t>(type));
}

// The value comes as an argument because payloads name it differently, Value in some and EventData
// in others.
template <typename Payload, typename Value>
std::string FieldText(const Payload& payload, const char* valueName, const Value& value) {
    return fmt::format("objectId: {0}, fieldId: {1}, {2}: {3}", payload.ObjectId, payload.FieldId, valueName, value);
}

std::string PayloadText(CommandType type, const S2CCommandUnion& payload) {
    switch (type) {
    case CommandType::CreateObject:
        return fmt::format("objectId: {0}, template: {1}, accessGroup: {2}", payload.CreateObject.ObjectId,
                           payload.CreateObject.Template, payload.CreateObject.AccessGroup);
    case CommandType::CreatedObject:
        return fmt::format("objectId: {0}", payload.CreatedObject.ObjectId);
    case CommandType::SetLong:
        return FieldText(payload.SetLong, "value", payload.SetLong.Value);
    case CommandType::SetDouble:
        return FieldText(payload.SetDouble, "value", payload.SetDouble.Value);
    // The payload of SetStructure sits in the union under the name BinaryField.
    case CommandType::SetStructure:
        return FieldText(payload.BinaryField, "value", payload.BinaryField.Value.ToString());
    case CommandType::SendEvent:
        return FieldText(payload.Event, "eventData", payload.Event.EventData.ToString());
    case CommandType::DeleteObject:
        return QualifiedTypeName(typeid(S2CCommands::DeleteObject));
    case CommandType::DeleteField:
        return QualifiedTypeName(typeid(S2CCommands::DeleteField));
    default:
        return {};
    }
}

} // namespace

std::string S2CCommand::ToString() const {
    return fmt::format("commandType: {0} {1}", NameOf(Type), PayloadText(Type, Payload));
}

} // namespace Orvane::Relay
