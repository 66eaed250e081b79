#pragma once

#include "platform/ecs/component.h"
#include "platform/relay/records/network_object_id.h"

// What only some chains carry, or only for a part of their life.
namespace Orvane::Battle {

// The chain has been through its initialization, and its stages may run.
struct InitializedTag {};

// The chain has ended, and waits for its effects to end too.
struct CompletingTag {};

// The chain swings between two angles, in degrees.
struct EffectChainRotation {
    float AngleOffset = 0;
    // Degrees a second, with a sign.
    float Step = 0;
    float MinAngle = 0;
    float MaxAngle = 0;
};

// A received chain had been running for this many seconds; its OnCreate pass is dated back by them.
struct Age {
    float Value = 0;
};

// A received chain that is too late for its OnCreate pass.
struct SkipOnCreateEffectsTag {};

// A received chain that waits for its source or its target to become known here.
struct EffectChainPendingDependency {
    Relay::NetworkObjectId SourceNetId;
    Relay::NetworkObjectId TargetNetId;
    double StartServerTime = 0;
    // On the world's clock.
    double ReceiveTime = 0;
};

namespace EffectChainNetworkConstants {

// Seconds after which a pending chain is given up.
inline constexpr double PendingResolveTimeout = 3.0;

} // namespace EffectChainNetworkConstants

} // namespace Orvane::Battle
