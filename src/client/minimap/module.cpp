#include "client/minimap/module.h"

#include "client/minimap/minimap_icon_config.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/minimap/minimap_view.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::Minimap {

void RegisterMinimapTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<MinimapIconsRegistry>("minimapIcons", "MinimapIcon");
    registries.Add<MinimapOffMapIconsRegistry>("minimapIcons", "MinimapOffMapIcon");
    registries.Add<MinimapRegistry>("minimap", "Minimap");
    module.Add<PhantomMinimapIconReference, TrapMinimapIconReference, RoomObjectMinimapIconReference,
               NpcMinimapIconReference, MinimapFakeQuestIconReference, MineMinimapIconReference,
               MazeMinimapIconReference, PlayerMinimapIconReference, ContainerMinimapIconReference,
               UnitContainerMinimapIconReference, EquipmentMinimapIconReference, UnitMinimapIconReference,
               MinimapIconsController, MinimapPlayerCounterController>();
    module.Add<MinimapIconUIComponent, MinimapIconsContainerUIComponent, MinimapTerrainUIComponent, MinimapUIComponent,
               LocationTooltipMinimapUIComponent, MinimapLocationPreviewUIComponent>();
}

} // namespace Orvane::Client::Minimap

ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapIconsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapOffMapIconsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Client::Minimap::MinimapRegistry::Entry)
