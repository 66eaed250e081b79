/*
 * Adds the minimap's types to a Module in one call: three registries bound to the "battle.render"
 * package, then the icon references and controllers, then the UI components. The lines at the end,
 * outside the namespace, describe the Entry types of those same three registries.
 */
#include "client/minimap/module.h"

#include "battle/client/final_chest/final_container_components.h"
#include "battle/render/hud/camera/main_camera.h"
#include "client/common/scene_helpers.h"
#include "client/minimap/minimap_hints.h"
#include "client/minimap/minimap_icon_config.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/minimap_view.h"
#include "configuration/registry/registration.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/runtime_location_state.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_registry.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Minimap {

void RegisterMinimapTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    // This registry and the next share the first name, "minimapIcons", and differ only in the
    // second, so a change to the shared name has to be made on both lines.
    registries.Add<MinimapIconsRegistry>("minimapIcons", "MinimapIcon");
    registries.Add<MinimapOffMapIconsRegistry>("minimapIcons", "MinimapOffMapIcon");
    registries.Add<MinimapRegistry>("minimap", "Minimap");
    // One list holds the icon references together with the two controllers, MinimapIconsController
    // and MinimapPlayerCounterController; a new type of either kind is added here.
    module.Add<PhantomMinimapIconReference, TrapMinimapIconReference, RoomObjectMinimapIconReference,
               NpcMinimapIconReference, MinimapFakeQuestIconReference, MineMinimapIconReference,
               MazeMinimapIconReference, PlayerMinimapIconReference, ContainerMinimapIconReference,
               FinalContainerMinimapIconReference, UnitContainerMinimapIconReference, EquipmentMinimapIconReference,
               UnitMinimapIconReference, MinimapIconsController, MinimapPlayerCounterController>();
    module.Add<MinimapIconUIComponent, MinimapIconsContainerUIComponent, MinimapTerrainUIComponent, MinimapUIComponent,
               LocationTooltipMinimapUIComponent, MinimapLocationPreviewUIComponent>();
}

} // namespace Orvane::Client::Minimap

// Only the Entry types stand here. MinimapUIComponent and MinimapTerrainUIComponent are marked
// ORVANE_DESCRIBED_ONCE in minimap_view.h and are not described in this source. The names are
// written in full because these lines are outside the namespace.
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapIconsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapOffMapIconsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapRegistry::Entry)
