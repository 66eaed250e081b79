/*
 * Turns one received message into a command by visiting the variant with a Translator, whose
 * overloads write type and payload straight into the caller's command. The result is false for a
 * message that has no command, and the caller's command is then left untouched.
 */
#include "platform/relay/client/command_translation.h"

#include <memory>

namespace Orvane::Ostrel {
namespace {

using Relay::CommandType;
using Relay::NetworkBuffer;

class Translator {
public:
    explicit Translator(Relay::S2CCommand& command) : type(command.Type), payload(command.Payload) {}

    bool operator()(const CreateObject& body) {
        return Fill(CommandType::CreateObject, payload.CreateObject, body.Id, body.Template, body.AccessGroup);
    }

    bool operator()(const CreatedObject& body) {
        return Fill(CommandType::CreatedObject, payload.CreatedObject, body.Id);
    }

    bool operator()(const DeleteObject& body) { return Fill(CommandType::DeleteObject, payload.DeleteObject, body.Id); }

    bool operator()(const SetLong& body) {
        return Fill(CommandType::SetLong, payload.SetLong, body.Id, body.Field, body.Value);
    }

    bool operator()(const SetDouble& body) {
        return Fill(CommandType::SetDouble, payload.SetDouble, body.Id, body.Field, body.Value);
    }

    bool operator()(const SetStructure& body) {
        return FillBinary(CommandType::SetStructure, payload.BinaryField, body);
    }
    bool operator()(const AddItem& body) { return FillBinary(CommandType::AddItem, payload.BinaryField, body); }
    bool operator()(const SendEvent& body) { return FillBinary(CommandType::SendEvent, payload.Event, body); }
    // The one message whose command type is not fixed here: it carries the type itself.
    bool operator()(const MemberNotice& body) { return Fill(body.Type, payload.Member, body.MemberId); }
    // Overload resolution prefers the exact non-template overloads above, so only the remaining
    // message types land here.
    bool operator()(const auto&) { return false; }

private:
    template <typename Payload>
    bool Fill(CommandType kind, Payload& target, const auto&... members) {
        type = kind;
        // Placement new begins the life of this payload member, whatever the command held before.
        // The arguments have to come in the order of the payload's fields.
        new (&target) Payload{members...};
        return true;
    }

    template <typename Payload>
    bool FillBinary(CommandType kind, Payload& target, const auto& body) {
        type = kind;
        // The message is only borrowed: Receive pops it right after the translation.
        new (&target) Payload{body.Id, body.Field, NetworkBuffer(body.Value)};
        return true;
    }

    CommandType& type;
    Relay::S2CCommandUnion& payload;
};

} // namespace

bool TranslateToCommand(const Message& message, Relay::S2CCommand& command) {
    return std::visit(Translator(command), message);
}

} // namespace Orvane::Ostrel
