#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// In degrees, and degrees a second.
struct EffectChainRotationEntry {
    float AngularSpeed = 0;
    float StartAngle = 0;
    float MinAngle = 0;
    float MaxAngle = 0;

    ORVANE_FIELDS(AngularSpeed, StartAngle, MinAngle, MaxAngle)
};

// Only the chains that turn have an entry.
struct EffectChainRotationRegistry final
    : Configuration::ConfigRegistry<Core::EffectChainId, EffectChainRotationEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EffectChainRotationRegistry::Entry)
