/*
 * Adds the component types of a location's logic to the module in three batches: the groups, then
 * the markers, then the authorings and controllers that work from them.
 */
#include "battle/locations/setup/module.h"

#include "battle/locations/scene/obstacle_config.h"
#include "battle/locations/scene/visual_blueprints.h"
#include "battle/locations/setup/ai_interactable_points_authoring.h"
#include "battle/locations/setup/location_authoring.h"
#include "battle/locations/setup/location_markers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void RegisterLocationSetupTypes(Module& module) {
    module.Add<LocationGroup, LocationTransitionGroup, SpawnersGroup, TerminalGroup, UnitPackGroup, RoomGroup,
               LocationPartGroup>();
    module.Add<PlayerSpawner, LocationTransitionSpawner, LocationExitZone, ContainerNavObstacle>();
    // LocationAuthoring itself is not listed; it is the base of four of these classes.
    module.Add<LocationParametersAuthoring, PlayerSpawnersAuthoring, AllyPresetAuthoring,
               LocationTransitionSpawnersController, LocationExitZonesAuthoring, AIInteractablePointsAuthoring,
               TerminalBlueprintAuthoring, MazeAltarBlueprintAuthoring>();
}

} // namespace Orvane::Battle
