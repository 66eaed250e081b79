/*
 * Registers the maze config registries and a relay codec through the single call
 * RegisterMazeRuleTypes. Each registry is tied to a config name and an entry name within the maze
 * package, while the codec is registered without the module. The macros at the end belong to the
 * descriptions of the entry types.
 */
#include "rules/maze/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "relay/codecs/record_codec.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_locations_set.h"
#include "rules/maze/maze_registry.h"
#include "rules/maze/maze_season_registry.h"
#include "rules/maze/maze_visual_registries.h"

namespace Orvane::Rules {
namespace {

using MazeLocationsSetCodec = Relay::RecordCodec<MazeLocationsSet, Relay::SentAs<int>(&MazeLocationsSet::Location1),
                                                 Relay::SentAs<int>(&MazeLocationsSet::Location2),
                                                 Relay::SentAs<int>(&MazeLocationsSet::Location3)>;

} // namespace

void RegisterMazeRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "maze");
    // Four registries share the name mazeGlobalConfig, so the entry name is what tells them apart;
    // the same goes for the two under mazeBiom.
    registries.Add<MazeRegistry>("mazeGlobalConfig", "MazeEntry");
    registries.Add<MazeFloorRewardsRegistry>("mazeGlobalConfig", "MazeFloorRewardsEntry");
    registries.Add<MazeSeasonRegistry>("mazeGlobalConfig", "MazeSeasonEntry");
    registries.Add<MazeAbilitiesRegistry>("mazeGlobalConfig", "MazeAbilitiesEntry");
    registries.Add<MazeBiomLocationsRegistry>("mazeBiom", "MazeBiomLocationsEntry");
    registries.Add<MazeBiomVisualRegistry>("mazeBiom", "MazeBiomVisualEntry");
    registries.Add<MazeAbilityVisualRegistry>("mazeAbility", "MazeAbilityVisualEntry");
    registries.Add<MazeAbilityModifierVisualRegistry>("mazeAbilityModifier", "MazeAbilityModifierVisualEntry");

    // Sends a MazeLocationsSet as three ints in the order Location1, Location2, Location3; the
    // order is part of the format, so both ends must use the same one.
    Relay::RegisterCodecs<MazeLocationsSetCodec>();
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeAbilitiesRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeFloorRewardsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeBiomLocationsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeSeasonRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeAbilityModifierVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeAbilityVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::MazeBiomVisualRegistry::Entry)
