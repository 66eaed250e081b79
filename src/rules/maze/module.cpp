#include "rules/maze/module.h"

#include "configuration/registry/registration.h"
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
    using Configuration::AddRegistry;
    const char* const package = "maze";
    AddRegistry<MazeRegistry>(module, package, "mazeGlobalConfig", "MazeEntry");
    AddRegistry<MazeFloorRewardsRegistry>(module, package, "mazeGlobalConfig", "MazeFloorRewardsEntry");
    AddRegistry<MazeSeasonRegistry>(module, package, "mazeGlobalConfig", "MazeSeasonEntry");
    AddRegistry<MazeAbilitiesRegistry>(module, package, "mazeGlobalConfig", "MazeAbilitiesEntry");
    AddRegistry<MazeBiomLocationsRegistry>(module, package, "mazeBiom", "MazeBiomLocationsEntry");
    AddRegistry<MazeBiomVisualRegistry>(module, package, "mazeBiom", "MazeBiomVisualEntry");
    AddRegistry<MazeAbilityVisualRegistry>(module, package, "mazeAbility", "MazeAbilityVisualEntry");
    AddRegistry<MazeAbilityModifierVisualRegistry>(module, package, "mazeAbilityModifier",
                                                   "MazeAbilityModifierVisualEntry");

    Relay::RegisterCodecs<MazeLocationsSetCodec>();
}

} // namespace Orvane::Rules
