/*
 * Adds the render side of a battle to the dependency tree: its configs, its unit components,
 * lookup states, customization, the location's render part and the asset preloader.
 * BattleRenderPackageActivator only registers types, and the objects get what they need through
 * their constructors, as the blueprint activator does with UnitBlueprintComponents.
 */
#include "battle/render/presentation/battle_render_package_activator.h"

#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/lookup_states_activator.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "configuration/packages/config_activators.h"
#include "core/container/injected.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

namespace {

// Every unit gets the references of its effects; units that act get their fighting state and their widgets.
class BattleRenderUnitBlueprintAppenderActivator final : public IUpdateDependencyActivator {
public:
    explicit BattleRenderUnitBlueprintAppenderActivator(Ref<UnitBlueprintComponents> blueprints)
        : blueprints(std::move(blueprints)) {}

private:
    // The two components are appended to the shared blueprints, not to units one by one.
    void Activate() override { blueprints->AppendAction(Ecs::ArchetypeOf<InCombatState, UnitUIReference>()); }

    Ref<UnitBlueprintComponents> blueprints;
};

} // namespace

void BattleRenderPackageActivator::Install(DependencyTree& tree) {
    // The name has to match the package under which RegisterBattleObjectTypes adds its registries,
    // such as the one for trap visuals.
    tree.Register<Configuration::LoadConfigsActivator>("battle.render");
    tree.Register<BattleRenderUnitBlueprintAppenderActivator>();
    tree.Register<LookupStatesActivator>();
    tree.Register<UnitCustomizationProvider>();
    tree.Register<MazeBattleRenderActivator>();
    tree.Register<AssetsPreloader>();
}

Task<> BattleRenderPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // Install finishes before the return, so the task handed back has no work left and there is
    // nothing for the cancellation token to stop.
    Install(tree);
    return {};
}

} // namespace Orvane::Battle
