#pragma once

#include "battle/core/effects/chains/chain_creation.h"
#include "platform/base/collections/list.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Testing {

// Worlds in which units fight and chains play. The ground is 40 m square, with a wall along z = -3 from x = -4 to 4.
class EffectTest : public CombatTest {
protected:
    // From the start of a chain to the first tick of an effect that starts immediately.
    static constexpr int FramesToFirstTick = 2;

    explicit EffectTest(std::initializer_list<RegisterFunction> moreFolders = {});

    // Both configure an entry under a new id.
    Core::EffectId NewEffect(const Rules::EffectConfigEntry& entry);
    Core::EffectChainId NewChain(const Rules::EffectChainEntry& entry);

    // An effect with one tick, which comes at once.
    static Rules::EffectConfigEntry Lasting(Rules::EffectType type, float duration, float value = 0);

    // A stage that gives effects, without delay, to the unit that the chain is aimed at.
    static Rules::EffectChainStage StageOf(std::initializer_list<Core::EffectId> effects,
                                           const Rules::EffectTargeting& targets = {});
    static Rules::EffectTargeting EnemiesWithin(float radius);

    // An enemy of the players.
    static Ecs::Entity SpawnEnemy(Ecs::World& world, const Vector3& position);

    // These start a chain of the caster's at once. It is aimed at the unit and where that stands, or at the point.
    static Ecs::Entity Start(Ecs::World& world, Core::EffectChainId id, Ecs::Entity caster, Ecs::Entity target);
    static Ecs::Entity StartAt(Ecs::World& world, Core::EffectChainId id, Ecs::Entity caster, const Vector3& point,
                               Ecs::Entity target = {});

    // Starts a chain whose only effect is this one, on an enemy or on the caster.
    void Give(Ecs::World& world, Core::EffectId effect, Ecs::Entity caster, Ecs::Entity target);

    // The living ones.
    static std::vector<Ecs::Entity> EffectsIn(Ecs::World& world, Core::EffectId id);
    // Oldest first.
    static std::vector<Core::EffectId> ActiveEffectsOf(const Ecs::World& world, Ecs::Entity unit);

private:
    int lastId = 100;
};

} // namespace Orvane::Testing
