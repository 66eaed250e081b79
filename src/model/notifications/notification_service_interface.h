#pragma once

#include "platform/base/callback.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Model {

// Something the backend tells the client. The class lists its fields, which travel as JSON, and is registered with the
// GUID that names it on the wire.
class INotification : public virtual Object {};

class INotificationService : public virtual Object {
public:
    // A listener may be a task; nobody awaits it.
    template <class T>
    using OnNotification = Callback<void(const T&)>;

    // Listeners run on the main thread in the order they were added, and see only what arrives afterwards.
    template <std::derived_from<INotification> T>
    void AddNotificationListener(OnNotification<T> onNotification) {
        AddListener(TypeOf<T>(), [onNotification](const INotification& notification) {
            onNotification(static_cast<const T&>(notification));
        });
    }

protected:
    virtual void AddListener(Type type, OnNotification<INotification> listener) = 0;
};

} // namespace Orvane::Model
