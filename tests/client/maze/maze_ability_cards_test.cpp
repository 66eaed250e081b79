#include <gtest/gtest.h>

#include "client/maze/maze_ability_modifiers.h"
#include "client/unit_parameters/unit_parameter_display.h"

namespace Orvane::Client::Maze {
namespace {

using Rules::MazeParameterModifier;
using Rules::UnitParameterChangeType;
using Rules::UnitParameterType;

Battle::UnitBattleParametersState Player() {
    Battle::UnitBattleParametersState player;
    player.ArmorParameter.BaseValue = 200;
    player.ArmorParameter.FullValue = 250;
    player.MaxHealthParameter.BaseValue = 400;
    player.MaxHealthParameter.FullValue = 500;
    player.MoveSpeedParameter.FullValue = 250;
    return player;
}

Rules::BattleParameters ClassStart() {
    return {.Health = 320};
}

// The delta follows the row whose parameter the player has highest, the first of equals, and adds a flat value or a
// share of the class's start value; a row of a parameter that the player's state does not carry is passed over.
TEST(MazeAbilityCards, TheDeltaFollowsTheHighestParameterOfTheModifier) {
    const struct {
        const char* Case;
        std::vector<MazeParameterModifier> Rows;
        bool IsFound;
        UnitParameterType Type;
        float NextValue;
    } cases[] = {
        // As the battle counts it: a quarter of the class's 320, and not of the base of 400 that the items raised.
        {"a share of the class's start",
         {{UnitParameterType::MAX_HEALTH, UnitParameterChangeType::PERCENT, 0.25f}},
         true,
         UnitParameterType::MAX_HEALTH,
         580},
        {"a share of a parameter that starts at nothing",
         {{UnitParameterType::ARMOR, UnitParameterChangeType::PERCENT, 0.1f}},
         true,
         UnitParameterType::ARMOR,
         250},
        {"a flat value",
         {{UnitParameterType::ARMOR, UnitParameterChangeType::FLAT, 15}},
         true,
         UnitParameterType::ARMOR,
         265},
        {"the second is higher",
         {{UnitParameterType::ARMOR, UnitParameterChangeType::FLAT, 1},
          {UnitParameterType::MAX_HEALTH, UnitParameterChangeType::FLAT, 10}},
         true,
         UnitParameterType::MAX_HEALTH,
         510},
        {"equals keep the first",
         {{UnitParameterType::ARMOR, UnitParameterChangeType::FLAT, 1},
          {UnitParameterType::MOVE_SPEED, UnitParameterChangeType::FLAT, 2}},
         true,
         UnitParameterType::ARMOR,
         251},
        {"no rows", {}, false, {}, 0},
        {"a parameter without a place",
         {{UnitParameterType::VISIBILITY_MULTIPLIER, UnitParameterChangeType::FLAT, 1}},
         false,
         {},
         0},
    };
    for (const auto& [name, rows, isFound, type, next] : cases) {
        MazeModifierDelta delta;
        ASSERT_EQ(TryGetModifierDelta(rows, Player(), ClassStart(), delta), isFound) << name;
        if (isFound) {
            EXPECT_EQ(delta.Type, type) << name;
            EXPECT_FLOAT_EQ(delta.NextValue, next) << name;
        }
    }
}

// The line shows the value as it is stored, in the modifier's format.
TEST(MazeAbilityCards, TheLineShowsTheStoredValueInItsFormat) {
    EXPECT_EQ(UnitParameters::UnitParametersInfoUtils::GetMaskedValue(0.05f, Core::NumberFormatType::PercentPlusMinus),
              "+5%");
}

} // namespace
} // namespace Orvane::Client::Maze
