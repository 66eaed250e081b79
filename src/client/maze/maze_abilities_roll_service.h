#pragma once

#include "core/random/weighted_item.h"
#include "model/maze/maze_abilities_roll_service.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/random/xorshift_random.h"
#include "rules/maze/maze_visual_registries.h"

namespace Orvane::Client::Maze {

// Rolls from the table of the maze's configuration. The tables are built once; a repeated arena or rarity, or an
// ability without its look, refuses the configuration.
class MazeAbilitiesRollService final : public Model::IMazeAbilitiesRollService {
public:
    struct AbilityData {
        Core::MazeAbilityId AbilityId;
        Rules::MazeAbilityType AbilityType{};

        bool operator==(const AbilityData&) const = default;
    };
    using WeightedAbility = Core::WeightedItem<AbilityData>;

    MazeAbilitiesRollService(Ref<Rules::MazeAbilitiesRegistry> abilities,
                             Ref<Rules::MazeAbilityVisualRegistry> visuals);

    bool TryGetRarityByFloorIndex(int arenaIndex, int openedFloorIndex, Core::RarityType& rarity) override;
    Model::MazeAbilitiesRoll GetAbilitiesByRarity(Core::RarityType rarity,
                                                  const std::vector<Core::MazeAbilityId>& currentAbilities) override;

    // For a test that needs known draws.
    void Seed(std::uint32_t seed) { random = XorshiftRandom::FromSeed(seed); }

private:
    AbilityData Take(std::vector<WeightedAbility>& pool);

    Rules::MazeAbilitiesEntry entry;
    OrderedMap<int, std::vector<Core::WeightedItem<Core::RarityType>>> arenaRarities;
    OrderedMap<Core::RarityType, int> rarityCounts;
    OrderedMap<Core::RarityType, std::vector<WeightedAbility>> rarityAbilities;
    OrderedSet<Core::MazeAbilityId> exclusiveAbilities;
    XorshiftRandom random;
};

} // namespace Orvane::Client::Maze
