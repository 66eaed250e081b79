/*
 * Completes a container group with the inputs of the location rules, keeping the registries that a
 * test has defined before.
 */
#include "support/location_rules/location_rules.h"

#include "configuration/core/generator_registries.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"

namespace Orvane::Testing {
namespace {

// Checks and defines type by type, from left to right, so a filled registry survives.
template <class... Registries>
void DefineMissing(GroupComponent& group) {
    ((group.Cast<Registries>() ? void() : group.Define(MakeRef<Registries>())), ...);
}

} // namespace

void DefineLocationRuleInputs(GroupComponent& group) {
    using namespace Rules;
    DefineMissing<LocationRegistry, LocationModifierRegistry, LocationModifiersByTierRegistry,
                  ContainerEnergyConfigRegistry, ContainerEnergyConfigGroupRegistry, MazeBiomLocationsRegistry,
                  Configuration::ItemRegistry, Configuration::GeneratorConfigRegistry,
                  Configuration::GeneratorGroupRegistry>(group);
    // Checked apart from the others because it is made by MakeSingletonRegistry.
    if (!group.Cast<MazeRegistry>()) {
        group.Define(MakeSingletonRegistry<MazeRegistry>());
    }
    // Defined without a check, so the group should not hold a provider yet.
    group.Define(MakeRef<AstralTideProvider>(AstralTideSeasons{}));
}

} // namespace Orvane::Testing
