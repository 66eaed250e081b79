/*
 * Describes loot generators as plain data. A generator holds a list of candidates, a candidate may
 * point to another generator, and a group picks a generator for each tier. These links are ids and
 * not contained objects, so a generator can be used from several places, and following a link
 * means another lookup in GeneratorConfigRegistry.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/config_native_list.h"
#include "core/ids/rarity_type.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Configuration {

struct RarityToChance {
    Core::RarityType Rarity = Core::RarityType::Common;
    // Eight bits wide, so the largest weight is 255. An entry that leaves it out gets 0, unlike a
    // candidate below, which gets 1.
    std::uint8_t Weight = 0;

    ORVANE_FIELDS(Rarity, Weight)
};

// One candidate of a loot generator: an item, or another generator.
struct ItemGeneratorConfig {
    Core::GeneratorId NestedGeneratorId;
    bool ItemsUniqueFromNested = false;
    std::uint8_t Weight = 1;
    std::uint16_t IterationsOverride = 0;
    Core::ItemId Id;
    std::uint16_t Count = 1;
    bool Guaranteed = false;
    // Both ends are 1 by default, so a candidate that sets neither has a range of a single value.
    // The ranks below do the same with 0.
    float MinDurability = 1;
    float MaxDurability = 1;
    std::uint16_t MinRank = 0;
    std::uint16_t MaxRank = 0;
    std::vector<RarityToChance> RarityToChances;

    ORVANE_FIELDS(NestedGeneratorId, ItemsUniqueFromNested, Weight, IterationsOverride, Id, Count, Guaranteed,
                  MinDurability, MaxDurability, MinRank, MaxRank, RarityToChances)
};

struct ItemGenerator {
    // An entry that leaves this out has zero iterations.
    int Iterations = 0;
    bool CanBeNested = true;
    bool ItemsUnique = false;
    int MinSuccessfulIterationsCount = 0;
    std::vector<ItemGeneratorConfig> Items;

    ORVANE_FIELDS(Iterations, CanBeNested, ItemsUnique, MinSuccessfulIterationsCount, Items)
};

struct GeneratorGroupTier {
    int Tier = 0;
    Core::GeneratorId GeneratorId;

    ORVANE_FIELDS(Tier, GeneratorId)
};

// The generator that stands for one source of loot at each tier.
struct GeneratorGroupEntry {
    // A native list, as the group registry is an unmanaged one; the generators keep theirs in
    // std::vector and use the ordinary registry.
    ConfigNativeList<GeneratorGroupTier> Tiers;

    ORVANE_FIELDS(Tiers)
};

struct GeneratorConfigRegistry final : ConfigRegistry<Core::GeneratorId, ItemGenerator> {};
struct GeneratorGroupRegistry final : UnmanagedConfigRegistry<Core::GeneratorGroupId, GeneratorGroupEntry> {};

} // namespace Orvane::Configuration

ORVANE_DESCRIBED_ONCE(Orvane::Configuration::GeneratorConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Configuration::GeneratorGroupRegistry::Entry)
