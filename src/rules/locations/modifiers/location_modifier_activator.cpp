/*
 * Registers the services that select location modifiers and those that apply them to levels,
 * experience, prices, loot and rooms. Selection comes from several sources merged by one provider,
 * while loot and rooms each have a service over a set of handlers.
 */
#include "rules/locations/modifiers/location_modifier_activator.h"

#include "core/container/dependency_tree.h"
#include "rules/locations/modifiers/location_modifier_sources.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/locations/modifiers/loot_modifiers.h"
#include "rules/locations/modifiers/room_modifiers.h"

namespace Orvane::Rules {

void LocationModifierActivator::Install(DependencyTree& tree) {
    tree.Register<LocationModifierTriggerChanceMultiplier>();
    // LocationModifierProvider takes these as one list and joins the ids they return, so a further
    // source has to be added here to be asked.
    tree.RegisterMultiple<ILocationModifierBySourceProvider, LocationModifierAstralTideProvider,
                          LocationModifierMazeProvider, LocationModifierRegistryProvider>();
    tree.Register<LocationModifierProvider>();

    tree.Register<LocationModifierOpponentLevelAppendixProvider>();
    tree.Register<LocationModifierExperienceMultiplierProvider>();
    tree.Register<LocationModifierFinalContainerOpenPriceProvider>();

    tree.RegisterMultiple<ILocationModifierGeneration, LocationModifierAdditionalGenerator,
                          LocationModifierItemCountMultiplier, LocationModifierItemRankAppendix>();
    tree.Register<LocationModifierGenerationService>();

    tree.RegisterMultiple<ILocationModifierRoom, LocationModifierRoomAdditionalSpawners,
                          LocationModifierRoomTerminalIdsOverride>();
    tree.Register<LocationModifierRoomService>();
}

} // namespace Orvane::Rules
