/*
 * Holds the pressure on the event queue and the notification to show as two separate values. Each
 * has its own event that replaces it whole, so changing one leaves the other as it was.
 */
#pragma once

#include <cstdint>

#include "core/store/event_source.h"
#include "platform/base/types/fields.h"
#include "rules/client_core/meta_store_registry.h"

namespace Orvane::Model {

// How far the stored events lag behind, as the watchdog of the meta store sees it.
struct EventQueueState final : IMutableState {
    using Pressure = Rules::EventQueuePressure;
    enum class Notification : std::uint8_t { None, Warning, Block };

    // Only declared here: their bodies write the state's fields, so they are defined below, once
    // the state is complete.
    struct PressureChangedEvent;
    struct NotificationChangedEvent;

    Pressure QueuePressure = Pressure::Ok;
    Notification ShowNotification = Notification::None;
};

ORVANE_ENUM(EventQueueState::Notification, None, Warning, Block)

struct EventQueueState::PressureChangedEvent : EventSource<EventQueueState> {
    Pressure Value = Pressure::Ok;

    void ApplyTo(EventQueueState& state) const { state.QueuePressure = Value; }
};

struct EventQueueState::NotificationChangedEvent : EventSource<EventQueueState> {
    Notification Value = Notification::None;

    void ApplyTo(EventQueueState& state) const { state.ShowNotification = Value; }
};

} // namespace Orvane::Model
