#pragma once

#include <optional>

#include "configuration/registry/config_registry.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// A round area that the minimap draws for a quest.
struct Zone {
    Vector3 Position{};
    float Radius = 0;

    ORVANE_FIELDS(Position, Radius)

    bool operator==(const Zone&) const = default;
};

// How a quest is pointed out in a location. A quest without an entry shows nothing but still marks its targets.
struct QuestTrackingConfig {
    bool DisplayCompass = false;
    bool MiniMapIcon = false;
    bool InWorldIcon = false;
    bool ShowOnlyClosestTarget = false;
    std::optional<Zone> DisplayZone;

    ORVANE_FIELDS(DisplayCompass, MiniMapIcon, InWorldIcon, ShowOnlyClosestTarget, DisplayZone)

    bool operator==(const QuestTrackingConfig&) const = default;
};

// A missing entry reads as the default flags (GetOrDefault).
struct QuestTrackingConfigRegistry final : Configuration::ConfigRegistry<Core::QuestId, QuestTrackingConfig> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestTrackingConfigRegistry::Entry)
