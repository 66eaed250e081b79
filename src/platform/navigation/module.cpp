/*
 * Adds the navigation floor, wall and obstacle types to the module that is passed in.
 */
#include "platform/navigation/module.h"

#include "platform/base/types/registry.h"
#include "platform/navigation/scene_pieces.h"

namespace Orvane::Navigation {

void RegisterNavigationTypes(Module& module) {
    module.Add<NavigationFloor, NavigationWall, NavigationObstacle>();
}

} // namespace Orvane::Navigation
