/*
 * Carries obstacles from the scene into the battle world. An authoring object measures itself on
 * its first frame and defines a NavObstacleData, from which the controller creates an entity with
 * a NavObstacleSpawnRequest.
 */
#include "battle/core/movement/systems/scene_obstacles.h"

#include "battle/core/movement/nav_spawning.h"
#include "battle/core/movement/navigation_components.h"
#include "platform/base/exception.h"
#include "platform/ecs/world.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

void NavObstacleAuthoring::OnFirstFrame() {
    gameGroup->Define(MakeRef<NavObstacleData>(GetTransform().Position(), Radius()));
}

// The crowd is given a single radius, so a box is reduced to one derived from its size.
float NavObstacleAuthoring::Radius() const {
    const auto obstacle = GetComponent<Navigation::NavigationObstacle>();
    if (!obstacle) {
        return DefaultRadius;
    }
    switch (obstacle->Shape()) {
    case Navigation::ObstacleShape::Capsule:
        return obstacle->Radius();
    case Navigation::ObstacleShape::Box:
        return NavigationUtils::GetAgentRadius(obstacle->Size());
    }
    throw ArgumentOutOfRangeException("Unknown obstacle shape {0}", static_cast<int>(obstacle->Shape()));
}

void NavObstacleController::Init() {
    // Covers obstacles defined before this controller was initialised; later ones arrive through
    // the handler.
    for (const auto& obstacle : obstacles) {
        OnNewObstacle(*obstacle);
    }
}

void NavObstacleController::OnNewObstacle(const NavObstacleData& obstacle) {
    world->Value().CreateEntityWith(NavObstacleSpawnRequest{.Size = obstacle.Radius, .Position = obstacle.Position});
}

} // namespace Orvane::Battle
