/*
 * Checks, without a world, how the ticks and the end of an effect follow from its configuration, a
 * duration multiplier and its age, and that an effect already over is not created.
 */
#include <gtest/gtest.h>

#include "battle/core/effects/effect_creation.h"
#include "platform/ecs/command_buffer.h"
#include "rules/battle/effect_config_registry.h"

namespace Orvane::Battle {
namespace {

TEST(EffectLifeTime, FollowsTheDurationMultiplierAndTheAge) {
    // With several ticks the period comes from the unscaled duration: in the first row 10 / 5 = 2,
    // and 12.5 / 2 = 6.25 gives 6 ticks. The second row has 6.25 / 2.5 = 2.5, which becomes 2. In
    // the late row ticks fall at 2, 4 and 6, so at age 4.5 one is left, in 1.5.
    const struct {
        const char* What;
        Rules::EffectConfigEntry Config;
        float Multiplier;
        float Age;
        int Ticks;
        float NextTick;
        float TimeLeft;
    } cases[] = {
        {"longer, same period", {.Duration = 10, .TickCount = 5}, 1.25f, 0, 6, 2, 12.5f},
        {"half a tick goes to even", {.Duration = 10, .TickCount = 4}, 0.625f, 0, 2, 2.5f, 6.25f},
        {"one tick, at the end", {.Duration = 4, .TickCount = 1}, 1.5f, 0, 1, 6, 6},
        {"one tick at once, however late", {.Duration = 4, .TickCount = 1, .IsStartImmediately = true}, 1, 5, 1, 0, -1},
        {"no duration", {.TickCount = 3}, 1, 0, 3, 0, 0},
        {"late", {.Duration = 6, .TickCount = 3}, 1, 4.5f, 1, 1.5f, 1.5f},
        {"immediate, a little late", {.Duration = 6, .TickCount = 3, .IsStartImmediately = true}, 1, 1, 3, 0, 5},
        {"immediate, too late", {.Duration = 6, .TickCount = 3, .IsStartImmediately = true}, 1, 4.5f, 0, 1.5f, 1.5f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.What);
        // The current time is 100, so the start lies Age before it and the end TimeLeft after it.
        const EffectLifeTime life = EffectUtils::CalculateLifeTime(row.Config, row.Multiplier, 100, row.Age);
        EXPECT_EQ(life.TickLeft, row.Ticks);
        EXPECT_EQ(life.TickTimeLeft, row.NextTick);
        EXPECT_EQ(life.TimeLeft, row.TimeLeft);
        EXPECT_EQ(life.StartEffect, 100 - row.Age);
        EXPECT_EQ(life.EndEffect, 100 + row.TimeLeft);
    }
}

TEST(EffectLifeTime, ThatIsAlreadyOverMakesNoEffect) {
    Ecs::CommandBuffer commands;
    EXPECT_FALSE(EffectUtils::TryCreateEffectEntity(commands, Core::EffectId(1), {}, {}));
    EXPECT_FALSE(EffectUtils::TryCreateEffectEntity(commands, Core::EffectId(1), {.Duration = 2, .TickCount = 2},
                                                    {.InitialAge = 2.5f}));
    // The refusal must come before any command is recorded, or playback would still make an
    // entity.
    EXPECT_TRUE(commands.IsEmpty());
}

} // namespace
} // namespace Orvane::Battle
