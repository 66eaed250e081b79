#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/ai_spawn_utils.h"
#include "support/ai/ai_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Actions of no behaviour: nothing rates them, so each scores its modifier, and nothing ends them once they started.
struct Choice : Testing::AITest {
    Entity AddAction(Entity unit, float modifier, int priority) {
        const Entity action = world.CreateEntity(AISpawnUtils::AIActionArchetype());
        world.SetEnabled<AISelectedActionTag>(action, false);
        world.SetEnabled<AIExecutingActionTag>(action, false);
        world.Set(action, AIUnitReference{unit});
        world.Set(action, AIActionScoreModifier{modifier});
        world.Set(action, AIActionPriority{priority});
        return action;
    }

    Entity CurrentOf(Entity unit) const { return world.Get<AICurrentAction>(unit).Entity; }
    bool IsSelected(Entity action) const { return world.IsEnabled<AISelectedActionTag>(action); }
};

TEST_F(Choice, TheBestScoreWinsAndARunningActionGivesWayOnlyToAHigherPriority) {
    const Entity player = SpawnPlayer(world, {10, 0, 0});
    const Entity ann = Spawn(Watcher(), {10, 0, 10});
    const Entity bob = Spawn(Watcher(), {12, 0, 10});

    // Each unit's best of the actions, whichever unit's come first.
    const Entity annLow = AddAction(ann, 60, 50);
    const Entity bobHigh = AddAction(bob, 80, 50);
    const Entity annHigh = AddAction(ann, 70, 50);
    const Entity bobLow = AddAction(bob, 65, 50);
    StepFor(0.3);
    EXPECT_EQ(CurrentOf(ann), annHigh);
    EXPECT_EQ(CurrentOf(bob), bobHigh);
    EXPECT_TRUE(world.IsEnabled<AIExecutingActionTag>(annHigh));
    EXPECT_FALSE(IsSelected(annLow) || IsSelected(bobLow));

    // A better score of the same priority does not cut a running action short; a higher priority does.
    const Entity annBetter = AddAction(ann, 90, 50);
    StepFor(0.3);
    EXPECT_EQ(CurrentOf(ann), annHigh);
    const Entity annUrgent = AddAction(ann, 95, 1000);
    StepFor(0.3);
    EXPECT_EQ(CurrentOf(ann), annUrgent);
    EXPECT_FALSE(IsSelected(annHigh));
    EXPECT_FALSE(IsSelected(annBetter));

    // While its AI is off, a unit chooses nothing, however good; back on, it chooses what is best then.
    Teleport(player, {40, 0, 0});
    ASSERT_FALSE(world.IsEnabled<AIEnable>(bob));
    const Entity bobUrgent = AddAction(bob, 99, 2000);
    StepFor(0.3);
    EXPECT_EQ(CurrentOf(bob), bobHigh);
    EXPECT_FALSE(IsSelected(bobUrgent));
    Teleport(player, {10, 0, 0});
    ASSERT_TRUE(world.IsEnabled<AIEnable>(bob));
    EXPECT_EQ(CurrentOf(bob), bobUrgent);
}

} // namespace
} // namespace Orvane::Battle
