#include "client/minimap/module.h"

#include "client/minimap/minimap_icon_references.h"
#include "client/minimap/minimap_view.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Minimap {

void RegisterMinimapTypes(Module& module) {
    using Configuration::AddRegistry;
    AddRegistry<MinimapIconsRegistry>(module, "battle.render", "minimapIcons", "MinimapIcon");
    AddRegistry<MinimapOffMapIconsRegistry>(module, "battle.render", "minimapIcons", "MinimapOffMapIcon");
    AddRegistry<MinimapRegistry>(module, "battle.render", "minimap", "Minimap");
    module.Add<PhantomMinimapIconReference, TrapMinimapIconReference, RoomObjectMinimapIconReference,
               NpcMinimapIconReference, MinimapFakeQuestIconReference, MineMinimapIconReference,
               MazeMinimapIconReference, PlayerMinimapIconReference, ContainerMinimapIconReference,
               UnitContainerMinimapIconReference, EquipmentMinimapIconReference, UnitMinimapIconReference,
               MinimapIconsController, MinimapPlayerCounterController>();
    module.Add<MinimapIconUIComponent, MinimapIconsContainerUIComponent, MinimapTerrainUIComponent, MinimapUIComponent,
               LocationTooltipMinimapUIComponent, MinimapLocationPreviewUIComponent>();
}

} // namespace Orvane::Client::Minimap
