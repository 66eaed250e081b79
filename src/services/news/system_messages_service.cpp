/*
 * Feeds system messages to subscribers from two sources, a notification listener and one request
 * for the active messages. Both end in DeliverOnce, which drops a message whose SequenceId already
 * has a key in Preferences. The first Subscribe adds the listener and then starts the request,
 * while later ones only add a handler. NewsActivator registers this service or the local stub,
 * depending on the connector's IsLocalPlay.
 */
#include "services/news/system_messages_service.h"

#include "core/utilities/app_instance.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "platform/device/preferences.h"
#include "services/contracts/meta.news.systemmessages.service.pb.h"

namespace Orvane::Services {
namespace {

namespace wire = meta::news::systemmessages;

constexpr const char* PrefsKeyPrefix = "SystemMessages.Shown.";

std::string ShownKey(Guid messageId) {
    return Core::AppInstance::GetPrefsKey(PrefsKeyPrefix + messageId.ToCompactString());
}

bool IsMessageShown(Guid messageId) {
    // Only the presence of the key counts; the 1 stored under it is not read back.
    return Preferences::HasKey(ShownKey(messageId));
}

void MarkMessageAsShown(Guid messageId) {
    try {
        Preferences::SetInt(ShownKey(messageId), 1);
        Preferences::Save();
    } catch (const std::exception& error) {
        // A failure to store the mark is logged and goes no further, so DeliverOnce still emits
        // the message.
        Log::Error("Failed to mark message {0} as shown: {1}", messageId, error.what());
    }
}

Model::LocalizedMessageString FromWire(const common::localization::LocalizedString& text) {
    Model::LocalizedMessageString result;
    for (const auto& [language, value] : text.values()) {
        result.Values[ParseEnum<Configuration::Locale>(language)] = value;
    }
    return result;
}

Model::SystemPlayerMessageType FromWire(wire::common::SystemMessageTypeGrpc type) {
    // A number that the wire enum does not define becomes Info, so an unknown type does not cost
    // the message. The cast relies on both enums using the same numbers.
    return wire::common::SystemMessageTypeGrpc_IsValid(type) ? static_cast<Model::SystemPlayerMessageType>(type)
                                                             : Model::SystemPlayerMessageType::Info;
}

Ref<Model::SystemPlayerMessage> FromWire(const wire::public_::SystemMessageGrpc& source) {
    // Title and text are required, and the throw costs only this message because ReadableMessages
    // catches it per element. The event time is optional and keeps its default when absent.
    if (!source.has_title() || !source.has_message()) {
        throw NullReferenceException("A system message needs a title and a text");
    }
    auto message = MakeRef<Model::SystemPlayerMessage>();
    message->SequenceId = Guid::FromBytes(source.sequence_id());
    if (source.has_event_time_utc()) {
        message->EventTimeUtc = source.event_time_utc();
    }
    message->Title = FromWire(source.title());
    message->Message = FromWire(source.message());
    message->Type = FromWire(source.type());
    return message;
}

void LogLoadFailure(const std::exception& error) {
    Log::Error("Failed to load missed system messages: {0}", error.what());
}

// A message that cannot be read must not hold back those after it.
std::vector<Ref<Model::SystemPlayerMessage>>
ReadableMessages(const wire::public_::GetActiveSystemMessagesResponse& response) {
    std::vector<Ref<Model::SystemPlayerMessage>> messages;
    for (const auto& message : response.messages()) {
        try {
            messages.push_back(FromWire(message));
        } catch (const std::exception& error) {
            LogLoadFailure(error);
        }
    }
    return messages;
}

} // namespace

void SystemMessagesServiceGrpcImpl::Subscribe(Callback<void(const Model::SystemPlayerMessage&)> callback) {
    handlers.Subscribe(std::move(callback));
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // the second gets true and returns.
    if (std::exchange(isSubscribed, true)) {
        return;
    }
    notificationService->AddNotificationListener<Model::SystemPlayerMessage>(
        {this, &SystemMessagesServiceGrpcImpl::DeliverOnce});
    // Not awaited, so the method logs its own failures. The listener is added beforehand to cover
    // messages pushed while the request runs; one that arrives both ways is dropped the second
    // time by DeliverOnce.
    LoadActiveMessagesAsync();
}

Task<> SystemMessagesServiceGrpcImpl::LoadActiveMessagesAsync() {
    try {
        const auto response =
            co_await connector->Call(wire::public_::SystemPlayerMessagesPublicService::GetActiveSystemMessages);
        for (const auto& message : ReadableMessages(response)) {
            DeliverOnce(*message);
        }
    } catch (const std::exception& error) {
        LogLoadFailure(error);
    }
}

void SystemMessagesServiceGrpcImpl::DeliverOnce(const Model::SystemPlayerMessage& message) {
    if (!IsMessageShown(message.SequenceId)) {
        // Marked before the emit, so that a handler that throws or leads back here does not cause
        // a second delivery.
        MarkMessageAsShown(message.SequenceId);
        handlers.Emit(message);
    }
}

Task<> NewsActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<SystemMessagesServiceStubImpl>();
    } else {
        tree.Register<SystemMessagesServiceGrpcImpl>();
    }
    return {};
}

} // namespace Orvane::Services
