#pragma once

#include <cstdint>
#include <variant>

#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"

namespace Orvane::Model {

// A biome that the maze opens from a floor on.
struct MazeBiomBonus {
    Core::MazeBiomId MazeBiomId;

    bool operator==(const MazeBiomBonus&) const = default;
};

// The drop multiplier of a rarity of abilities, or how much it rises.
struct MazeRarityChanceBonus {
    Core::RarityType RarityType{};
    float Chance = 0; // 1.5 is shown as +150%
    bool WasChanceAboveZero = false;

    bool operator==(const MazeRarityChanceBonus&) const = default;
};

// What opening deeper floors brings.
using MazeBonus = std::variant<MazeBiomBonus, MazeRarityChanceBonus>;

// A bonus with the floor from which it holds.
struct MazeProgressBonusParameter {
    static constexpr int Never = 0xFFFF;

    int MinFloorIndex = 0;
    Model::MazeBonus MazeBonus;

    bool operator==(const MazeProgressBonusParameter&) const = default;
};

} // namespace Orvane::Model
