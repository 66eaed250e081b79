/*
 * Installs the battle core package into a container and checks what comes out: a loaded unit
 * config, the item creation service and a world whose player blueprint carries a component added
 * from outside. Types, serializer and loader are set up first, then the activators run, and the
 * world is created last.
 */
#include "battle/core/package/battle_core_package_activator.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "configuration/core/module.h"
#include "configuration/packages/config_activators.h"
#include "rules/items/item_config_module.h"
#include "rules/items/item_creation_service.h"
#include "rules/stats/module.h"
#include "rules/units/module.h"
#include "rules/units/unit_config_registry.h"
#include "support/configuration/memory_loader.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct BattleCorePackage : Testing::ContainerTest {};

TEST_F(BattleCorePackage, InstallsWhatABattleNeedsAndLetsOthersAddToUnits) {
    using namespace Configuration;
    TypeRegistry::AddModule("orvane.configuration", &RegisterCoreConfigurationTypes);
    TypeRegistry::AddModule("orvane.items", &Rules::RegisterItemConfigTypes);
    TypeRegistry::AddModule("orvane.stats", &Rules::RegisterStatRuleTypes);
    TypeRegistry::AddModule("orvane.units", &Rules::RegisterUnitRuleTypes);
    DefineNew<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions());
    // Stands in for stored packages. It has to be filled before Install, since the config asserted
    // below is loaded during the installation.
    DefineNew<Testing::MemoryLoader>()->Packages["battle.core"] = {
        Testing::MakeConfig(4, "units", "UnitConfig", R"({"BattleParameters": {"Health": 30}})")};

    Install([](DependencyTree& tree) {
        tree.Register<LoadConfigsActivator>("core");
        BattleCorePackageActivator::Install(tree);
    });
    EXPECT_EQ(group->Cast<Rules::UnitConfigRegistry>()->Get(Core::UnitId(4)).BattleParameters.Health, 30);
    EXPECT_TRUE(group->Cast<Rules::IItemCreationService>());

    struct Shadow {};
    // Comes before CreateWorld because the blueprints are made with the world; the player
    // blueprint then includes Shadow.
    group->Cast<UnitBlueprintComponents>()->AppendBase(Ecs::ArchetypeOf<Shadow>());
    const auto world = group->Cast<EcsWorldInitializer>()->CreateWorld("Battle");
    EXPECT_TRUE(world->Has<Shadow>(world->Singleton<UnitBlueprints>().Player));
}

} // namespace
} // namespace Orvane::Battle
