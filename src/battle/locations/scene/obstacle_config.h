#pragma once

#include "core/container/object_component.h"

namespace Orvane::Battle {

enum class ObstacleShape { Box, Capsule };
ORVANE_ENUM_BY_NAME(ObstacleShape, Box, Capsule)

// How an interactable object stands in the way.
struct ObstacleConfig final : Data {
    bool BreakLineOfSight = false;
    bool LeaveObstacleOnDisable = false;
    float Radius = 0;
};

// Gives the interactable object of its group an obstacle.
class ContainerNavObstacle final : public ObjectComponent {
public:
    Ref<ObstacleConfig> ToConfig() const {
        const auto config = MakeRef<ObstacleConfig>();
        config->BreakLineOfSight = BreakLineOfSight;
        config->LeaveObstacleOnDisable = LeaveObstacleOnDisable;
        config->Radius = Radius;
        return config;
    }

    float Radius = 0.5f;
    bool LeaveObstacleOnDisable = false;
    bool BreakLineOfSight = false;

    ORVANE_FIELDS(Radius, LeaveObstacleOnDisable, BreakLineOfSight)

private:
    void Init() override { Define(ToConfig()); }
};

} // namespace Orvane::Battle
