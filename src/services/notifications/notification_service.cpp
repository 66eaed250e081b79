/*
 * Routes encoded notifications to the listeners of their type, with the type's wire GUID as the
 * key. AddListener files a listener under it; CallNotificationsListeners looks it up, and Deliver
 * decodes the body and schedules the listeners on the main thread. The local stub encodes a
 * notification object and sends it down the same path.
 */
#include "services/notifications/notification_service.h"

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/log.h"
#include "services/grpc/wire_type.h"

namespace Orvane::Services {

void NotificationService::AddListener(Type type, OnNotification<Model::INotification> listener) {
    Registration& registration = registrations[WireTypeOf(type)];
    registration.NotificationType = type;
    registration.Listeners.push_back(std::move(listener));
}

void NotificationService::CallNotificationsListeners(std::span<const Notification> notifications) const {
    for (const Notification& notification : notifications) {
        const auto found = registrations.find(Guid::FromBytes(notification.TypeGuid));
        // A type without a registration is skipped before its body is decoded.
        if (found != registrations.end()) {
            Log::Guarded([&] { Deliver(found->second, notification.Body); });
        }
    }
}

void NotificationService::Deliver(const Registration& registration, const std::string& body) const {
    const auto decoded =
        Serializer->Deserialize(AsBytes(body), registration.NotificationType).AsRef<Model::INotification>();
    if (!decoded) {
        throw InvalidCastException("The body of a {0} is not a notification", registration.NotificationType.Name());
    }
    // The lambda holds the decoded object and a copy of the listener list, so it needs nothing
    // from the registration when it runs. A listener added in the meantime does not get this
    // notification.
    MainThreadDispatcher::Schedule([decoded, listeners = registration.Listeners] {
        for (const auto& listener : listeners) {
            listener(*decoded);
        }
    });
}

void NotificationServiceStub::AddNotificationFromServer(const Model::INotification& notification) const {
    const Notification encoded{WireTypeOf(ClassOf(notification)).ToByteString(),
                               std::string(AsText(Serializer->SerializeToBytes(Value(&notification))))};
    CallNotificationsListeners({&encoded, 1});
}

} // namespace Orvane::Services
