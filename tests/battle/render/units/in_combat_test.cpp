/*
 * Runs a location with short timers and checks how long a unit's in-combat flag outlives its
 * attack, and when a dead body is hidden and shown again. The constructor changes the
 * configuration and the unit blueprint, so both are in place by the time a test calls Enter().
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/content/content.h"
#include "rules/battle/battle_config_registry.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {
namespace {

// The yard, where fighting lasts a second past each blow and the dead lie for two.
struct InCombat : Testing::LocationTest {
    InCombat() : LocationTest({&RegisterUnitVisualTypes}) {
        auto& config = Configure<Rules::BattleConfigRegistry>();
        Rules::BattleConfigEntry entry = config.GetSingleton();
        entry.InCombatDuration = 1;
        entry.RespawnParameters.UnitDisableVisualTime = 2;
        // The whole entry is replaced, so it starts as a copy and the other settings keep their
        // values.
        config.Replace(Core::ConfigId(1), Value::Of(entry));
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        group->Cast<UnitBlueprintComponents>()->AppendAction(Ecs::ArchetypeOf<InCombatState, UnitUIReference>());
    }

    bool IsInCombat(Entity unit) const { return World().Get<InCombatState>(unit).IsActive; }
};

TEST_F(InCombat, LastsFromABlowUntilTheTimeIsOut) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 1.5f});
    EXPECT_FALSE(IsInCombat(PlayerUnit()));

    TapAttack();
    const double before = World().Time().Elapsed;
    StepUntil([&] { return IsInCombat(PlayerUnit()); });
    // Through the cast and the end of the blow, and the second that the configuration adds.
    const ActionData& blow = World().Get<ActionData>(PlayerUnit());
    const double finish = World().Get<InCombatState>(PlayerUnit()).FinishTime;
    // The lower bound counts from the tap and the upper one from the step that first showed the
    // flag. With a cast of 0.3 and an end of 0.2 both add 1.5 seconds.
    EXPECT_GE(finish, before + blow.CastDuration + blow.EndDuration + 1 - 1e-3);
    EXPECT_LE(finish, World().Time().Elapsed + blow.CastDuration + blow.EndDuration + 1 + 1e-3);
    StepFor(0.6);
    EXPECT_TRUE(IsInCombat(PlayerUnit()));

    StepFor(3);
    EXPECT_FALSE(IsInCombat(PlayerUnit()));
    // The enemy still stands, so the flag fell by time and not for want of an opponent.
    EXPECT_TRUE(World().Exists(enemy));
}

TEST_F(InCombat, HidesADeadBodyAfterAWhile) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 6});
    Kill(enemy);
    StepFor(1);
    ASSERT_TRUE(World().Has<DisableVisualTime>(enemy));
    // One second is short of the configured two: the countdown is there, but the body is not
    // hidden yet. The next wait brings it to 2.5.
    EXPECT_FALSE(World().IsEnabled<VisibilityBlocker>(enemy));
    StepFor(1.5);
    EXPECT_TRUE(World().Get<DisableVisualTime>(enemy).IsDisabled);
    EXPECT_TRUE(World().IsEnabled<VisibilityBlocker>(enemy));

    // Raised, it shows again.
    World().Set(enemy, LifeCycleState{LifeCycleType::Alive});
    StepFor(0.2);
    EXPECT_FALSE(World().Has<DisableVisualTime>(enemy));
    EXPECT_FALSE(World().IsEnabled<VisibilityBlocker>(enemy));
}

} // namespace
} // namespace Orvane::Battle
