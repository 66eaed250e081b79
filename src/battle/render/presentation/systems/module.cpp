/*
 * Makes the battle's presentation known in two places: registries and scene types go to the
 * module, proxy systems to the shared battle system registry. AddStoreProxies receives both,
 * because it brings a scene component along with its systems.
 */
#include "battle/render/presentation/systems/module.h"

#include "battle/core/world/battle_systems.h"
#include "battle/render/presentation/battle_render_package_activator.h"
#include "battle/render/presentation/customization_provider_authoring.h"
#include "battle/render/presentation/preload_assets_activator.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/set_default_screen_state_activator.h"
#include "battle/render/presentation/systems/registration.h"
#include "battle/render/presentation/team_signal_ui_settings_activator.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// The strings are names of the configuration and do not follow the C++ types by one rule:
// "BiomVisual" drops the Entry of its struct while "InteractionVisualConfigEntry" keeps it.
// Renaming a struct therefore does not call for renaming its string.
void AddPresentationRegistries(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<BiomVisualRegistry>("bioms", "BiomVisual");
    registries.Add<ItemModifierVisualRegistry>("itemModifiers", "ItemModifierVisual");
    registries.Add<InteractionVisualConfigRegistry>("interactions", "InteractionVisualConfigEntry");
    registries.Add<AltarDesiresVisualRegistry>("altars", "AltarDesiresVisualEntry");
}

} // namespace

void RegisterBattlePresentationTypes(Module& module) {
    AddPresentationRegistries(module);
    RegisterLootVFXRegistries(module);
    module.Add<BattleRenderPackageActivator, SetDefaultScreenStateActivator, TeamSignalUISettingsActivator,
               CustomizationProviderAuthoring>();

    // Held by reference, so the systems are added to the battle's own registry and not to a copy.
    Ecs::SystemRegistry& systems = BattleSystems();
    AddActionProxySystems(systems);
    AddLifeProxySystems(systems);
    AddStoreProxies(module, systems);
}

} // namespace Orvane::Battle
