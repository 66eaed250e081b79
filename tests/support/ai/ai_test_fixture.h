#pragma once

#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Testing {

// A solo battle with AI, on a floor of 80 by 80 with a wall from (-4, -3) to (4, -3).
class AITest : public CombatTest {
protected:
    // Strolls up to 4 from home, after a rest of about 0.6 s.
    static constexpr Core::UnitAIRoamingConfigId Restless{1};

    AITest();
    // With the effect systems too; `Give` puts effects on units.
    struct WithEffects {};
    explicit AITest(WithEffects);
    // Its world is a member of a battle on the relay, and other members may join.
    struct OnTheRelay {};
    explicit AITest(OnTheRelay);

    // Starts a chain of the caster's that gives the effect to the target, and steps until it acts.
    void Give(Ecs::Entity caster, Ecs::Entity target, const Rules::EffectConfigEntry& effect);

    // Sees 10 ahead in a cone of 90 degrees, and does nothing about it.
    static Rules::UnitEntry Watcher();
    // One that also chases up to 12, and hits for 10 at a distance of 2.
    static Rules::UnitEntry Fighter();

    // It faces +z, and has had time to look around.
    Ecs::Entity Spawn(const Rules::UnitEntry& entry, const Vector3& position, int packId = 0,
                      Core::UnitAIRoamingConfigId roaming = {});
    Ecs::Entity SpawnAlly(const Rules::AllyEntry& entry, const Vector3& position);

    void Teleport(Ecs::Entity unit, const Vector3& position);
    void Hurt(Ecs::Entity source, Ecs::Entity target, float damage);
    // Steps until the condition holds, and says whether it came to that in time.
    static bool Within(double seconds, const std::function<bool()>& condition);

    Vector3 PositionOf(Ecs::Entity unit) const { return Flatten(world.Get<Ecs::LocalTransform>(unit).Position); }
    Ecs::Entity AggressionOf(Ecs::Entity unit) const { return world.Get<Battle::AIAggressionReference>(unit).Entity; }
    // -1 when the unit holds nothing against the enemy.
    float PointsOf(Ecs::Entity unit, Ecs::Entity enemy) const;
    // The name of the current action, without the unit's number.
    std::string DoingOf(Ecs::Entity unit) const;

    Ecs::World& world;

private:
    Ecs::World& Prepare();
    void PrepareGround();
    Ecs::World& PrepareEffects();

    static constexpr int FirstFreeId = 100;
    int lastId = FirstFreeId;
};

} // namespace Orvane::Testing
