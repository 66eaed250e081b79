#pragma once

#include <array>

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

// A unit does not walk on its own transform: the crowd moves a separate entity, its agent, and the unit follows that.
namespace Orvane::Battle {

// On a unit.
struct NavMeshAgentReference {
    Ecs::Entity Entity;
};

// On an agent or an obstacle: what its shape is rebuilt from when its collider is switched on.
struct NavObjectParameters {
    float Radius = 0;
    float Height = 0;
    float Weight = 0;
};

// On an agent: the running mean of the directions it has walked in, which does not twitch as its velocity does.
struct NavAgentDirectionHistory {
    static constexpr int SampleCount = 12;

    std::array<Vector2, SampleCount> buffer{};
    int index = 0;
    Vector2 MeanValue;

    void Add(const Vector2& sample) {
        constexpr float count = SampleCount;
        MeanValue = (sample + count * MeanValue - buffer[index]) / count;
        buffer[index] = sample;
        index = (index + 1) % SampleCount;
    }
};

// An entity of its own, which asks for one obstacle.
struct NavObstacleSpawnRequest {
    // Gets an ObstacleReference to the obstacle; may be null.
    Ecs::Entity LinkedEntity;
    float Size = 0;
    Vector3 Position;
    float EulerY = 0;
};

struct ObstacleReference {
    Ecs::Entity Entity;
};

// A singleton. Without it, as in a hub, units walk through each other.
struct AllowNavColliders {};

// On the agent of a dead unit.
struct DisableNavColliderTag {};

// On an agent whose collider is never switched.
struct IgnoreNavColliderStatusTag {};

} // namespace Orvane::Battle
