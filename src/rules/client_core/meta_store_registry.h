#pragma once

#include <cstdint>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// How badly the stored events lag behind the backend.
enum class EventQueuePressure : std::uint8_t { Ok, LowPressure, MidPressure, HighPressure, NoConnection };
ORVANE_ENUM(EventQueuePressure, Ok, LowPressure, MidPressure, HighPressure, NoConnection)

// When the lag of the stored events is shown to the player, and when it blocks the screens.
struct MetaStoreEntry {
    // The queue lengths at which the pressures Ok to HighPressure begin, ascending.
    std::vector<std::int16_t> QueueLengthThresholds;
    float ProbePeriod = 1;
    EventQueuePressure ShowWarningAt = EventQueuePressure::MidPressure;
    float ShowWarningDebounceSeconds = 0;
    EventQueuePressure BlockInputAt = EventQueuePressure::NoConnection;
    float BlockDebounceSeconds = 0;

    ORVANE_FIELDS(QueueLengthThresholds, ProbePeriod, ShowWarningAt, ShowWarningDebounceSeconds, BlockInputAt,
                  BlockDebounceSeconds)
};

struct MetaStoreRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MetaStoreEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MetaStoreRegistry::Entry)
