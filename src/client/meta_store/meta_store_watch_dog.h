#pragma once

#include <cstdint>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/meta_store/event_queue_state.h"

namespace Orvane::Services {
class MetaStoreEventSourcingMiddleware;
}

namespace Orvane::Client::MetaStore {

// Watches the queue of stored events on their way to the backend: a warning when they pile up, and a block of the
// screens when nothing has got through for long enough.
class MetaStoreWatchDog final : public ObjectComponent {
    using Pressure = Model::EventQueueState::Pressure;
    using Notification = Model::EventQueueState::Notification;

    void OnFrame() override;
    Pressure ProbePressure(const Rules::MetaStoreEntry& entry);
    void UpdateNotification(const Rules::MetaStoreEntry& entry, Pressure pressure, float now);

    Need<IStore> store;
    Need<Rules::MetaStoreRegistry> registry;
    Need<Services::MetaStoreEventSourcingMiddleware> middleware;

    float nextProbeTime = 0;
    std::int64_t previousEventsSent = 0;
    Pressure pressureState = Pressure::Ok;
    Notification notificationState = Notification::None;
    float noWarningLastStateTime = 0;
    float noBlockLastTime = 0;

    ORVANE_FIELDS(store, registry, middleware)
};

} // namespace Orvane::Client::MetaStore
