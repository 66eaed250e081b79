#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// One thing in the scene that units must walk round. Defined in the game group.
class NavObstacleData final : public Data {
public:
    NavObstacleData(const Vector3& position, float radius) : Position(position), Radius(radius) {}

    const Vector3 Position;
    const float Radius;
};

// Makes its object an obstacle for the crowd, as large as the object's NavigationObstacle if it has one.
class NavObstacleAuthoring final : public ObjectComponent {
public:
    float DefaultRadius = 0.5f;

private:
    void OnFirstFrame() override;
    float Radius() const;

    Need<GameGroup> gameGroup;

    ORVANE_FIELDS(gameGroup, DefaultRadius)
};

// Brings the obstacles of the scene into the battle world, whichever of the two was there first.
class NavObstacleController final : public ObjectComponent {
    void Init() override;
    void OnNewObstacle(const NavObstacleData& obstacle);

    Need<EcsWorld> world;
    Optional<NavObstacleData, Pick::All> obstacles;

    ORVANE_FIELDS(world, obstacles)
    ORVANE_HANDLERS(OnNewObstacle)
};

} // namespace Orvane::Battle
