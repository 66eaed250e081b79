/*
 * Describes the configuration for the abilities offered in the maze. One table gives weighted
 * rarities by arena index, and another gives weighted abilities by rarity, so the rarity links the
 * two. Further tables limit rarities, scale their chances by floor and give icons to ability
 * types.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "core/random/weighted_item.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// The order counts: the error for a missing icon prints the number, where 2 means Utility. A new
// value must be added to the ORVANE_ENUM line as well.
enum class MazeAbilityType { Attack, Defence, Utility };
ORVANE_ENUM(MazeAbilityType, Attack, Defence, Utility)

// A roll offers only rarities that have a row with a count above 0.
struct RarityRollCountRestriction {
    Core::RarityType Rarity{};
    int Count = 0;

    ORVANE_FIELDS(Rarity, Count)
};

// The weighted rarities for one arena index.
struct LabyrinthArenaDependantRarityRoll {
    int ArenaIndex = 0;
    std::vector<Core::WeightedItem<Core::RarityType>> AbilityRolls;

    ORVANE_FIELDS(ArenaIndex, AbilityRolls)
};

// Needs a row for any rarity that AbilityRolls can name, or that rarity has no abilities listed.
struct LabyrinthRarityToAbility {
    Core::RarityType Rarity{};
    std::vector<Core::WeightedItem<Core::MazeAbilityId>> Abilities;

    ORVANE_FIELDS(Rarity, Abilities)
};

// One row per type is expected, because GetAbilityTypeIcon uses the first match and throws without
// one.
struct LabyrinthAbilityTypeToIcon {
    MazeAbilityType Type{};
    AssetReference Icon;

    ORVANE_FIELDS(Type, Icon)
};

struct RarityToChanceMultiplier {
    Core::RarityType RarityType{};
    // Starts at 0, not at a neutral 1, so a row that leaves it out does not mean an unchanged
    // chance.
    float RarityChance = 0;

    ORVANE_FIELDS(RarityType, RarityChance)
};

// Wraps the list in a type of its own, so that one interval of floors can hold a whole set of
// multipliers.
struct RarityDropMultipliers {
    std::vector<RarityToChanceMultiplier> RarityToChance;

    ORVANE_FIELDS(RarityToChance)
};

// The table from which abilities are rolled after an arena.
struct MazeAbilitiesEntry {
    float ShowScreenDelaySeconds = 0;
    std::vector<RarityRollCountRestriction> RarityCountRestrictions;
    std::vector<LabyrinthArenaDependantRarityRoll> ArenaDependantRarityRolls;
    std::vector<LabyrinthRarityToAbility> RarityToAbilities;
    std::vector<LabyrinthAbilityTypeToIcon> TypeIcons;
    Configuration::IntervalValue<RarityDropMultipliers> RarityDropMultipliersByFloor; // by the player's opened floor

    ORVANE_FIELDS(ShowScreenDelaySeconds, RarityCountRestrictions, ArenaDependantRarityRolls, RarityToAbilities,
                  TypeIcons, RarityDropMultipliersByFloor)

    // Throws InvalidOperationException for a type without an icon.
    const AssetReference& GetAbilityTypeIcon(MazeAbilityType type) const;
};

// Adds nothing to the base; it gives this table a distinct type to ask for.
struct MazeAbilitiesRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MazeAbilitiesEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeAbilitiesRegistry::Entry)
