/*
 * Registers with one module what the render side of a battle needs to show its objects. Config
 * registries of the "battle.render" package come first, then scene component types, then the
 * systems, which go into the shared registry that BattleSystems returns. The helpers for traps,
 * terminals and target markers also add component types of their own to the module. The trap
 * systems later look up TrapsVisualRegistry as a singleton, so a registry dropped here is missed
 * only when a battle runs.
 */
#include "battle/render/objects/systems/module.h"

#include "battle/client/final_chest/final_container_components.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/loot_containers/container_items.h"
#include "battle/client/loot_containers/loot_container_sounds.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/objects/client_pause_vfx_controller.h"
#include "battle/render/objects/location_visuals.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/mine_visuals.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/objects/staged_interaction_visuals.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/vfx/vfx_effect.h"
#include "configuration/registry/registration.h"
#include "model/flow/flow_events.h"
#include "model/locations/current_location_id.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

void RegisterBattleObjectTypes(Module& module) {
    // BattleRenderPackageActivator passes the same package name to LoadConfigsActivator, so a
    // change of the string here has to be made there too.
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<TrapsVisualRegistry>("traps", "TrapsVisual");
    registries.Add<MineVisualRegistry>("mine", "MineVisual");
    registries.Add<LocationKindVisualRegistry>("locationKinds", "LocationKindVisualEntry");
    registries.Add<LocationLootTypeRegistry>("locationsLootType", "LocationLootType");
    registries.Add<LocationRecommendedParametersRegistry>("locations", "LocationRecommendedParametersEntry");

    module.Add<ClientPauseVFXController>();
    module.Add<SelfFinalContainer, FinalContainerGenerators, LocationFinalContainerConfigProvider,
               FinalContainerInteractionStageProvider, LocationFinalContainerInteractionController>();
    module.Add<LocationLootContainerGenerationSourceProvider, LocationContainerItemsController,
               ContainerMessageController, LootContainerCloseController, LootContainerSoundController>();
    module.Add<FadingObject, StagedInteractableObjectVisualController, TreeAnimation, VFXInteractionController>();
    module.Add<MineStagedVisualController>();
    module.Add<SceneVisualMarker, LightSwitcher, LocationDecorationsItem, LocationDecorationsSwitcher,
               LocationSceneGroup>();

    // Each helper sets the group and order of its own systems, so the order of the calls below is
    // not what puts one system before another within a helper's declared constraints.
    Ecs::SystemRegistry& systems = BattleSystems();
    AddTrapSystems(module, systems);
    AddMineSystems(module, systems);
    AddMineStateSystems(module, systems);
    AddTerminalSystems(module, systems);
    AddTargetMarkerSystems(module, systems);
    AddCullingSystems(systems);
    AddLifeCycleSystems(module, systems);
    AddFinalContainerVisualSystems(systems);
}

} // namespace Orvane::Battle
