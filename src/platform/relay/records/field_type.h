#pragma once

#include <cstdint>

namespace Orvane::Relay {

// Fields are keyed by kind and number, so one object may use a number once for each kind.
enum class FieldType : std::int32_t { Long, Double, Structure, Event, Items };

} // namespace Orvane::Relay
