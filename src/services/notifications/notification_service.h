#pragma once

#include <unordered_map>

#include "core/json/json_serializer.h"
#include "model/notifications/notification_service_interface.h"
#include "platform/base/guid.h"

namespace Orvane::Services {

// The listeners of each type of notification, and the way from bytes to them.
class NotificationService : public Model::INotificationService {
protected:
    struct Notification {
        std::string TypeGuid;
        std::string Body;
    };

    explicit NotificationService(Ref<Core::ISerializer> serializer) : Serializer(std::move(serializer)) {}

    // The listeners run at the dispatcher's next drain. A body that does not decode is logged and costs only its own
    // notification; a type id that is no GUID throws.
    void CallNotificationsListeners(std::span<const Notification> notifications) const;

    Ref<Core::ISerializer> Serializer;

private:
    struct Registration {
        Type NotificationType;
        std::vector<OnNotification<Model::INotification>> Listeners;
    };

    void AddListener(Type type, OnNotification<Model::INotification> listener) override;
    void Deliver(const Registration& registration, const std::string& body) const;

    std::unordered_map<Guid, Registration> registrations;
};

// The service of local play, which has no stream.
class NotificationServiceStub final : public NotificationService {
public:
    explicit NotificationServiceStub(Ref<Core::ISerializer> serializer) : NotificationService(std::move(serializer)) {}

    // Delivers it as if the stream had carried it: later, and as a decoded copy.
    void AddNotificationFromServer(const Model::INotification& notification) const;
};

} // namespace Orvane::Services
