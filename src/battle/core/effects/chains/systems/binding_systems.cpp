/*
 * Keeps a chain tied to the entity it follows, through EffectChainBindTarget, which can be
 * switched off. An unbound chain takes its first linked effect, its lifetime is zeroed when the
 * followed entity is lost, and its transform is copied from that entity at the start of
 * EffectChainGroup.
 */
#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/life/life_cycle.h"

namespace Orvane::Battle {
namespace {

// A chain that is to follow its first effect is unbound until it has one.
class EffectChainBindToEffectSystem final : public System {
    void OnUpdate() override {
        for (const auto [chain, effects] : unbound) {
            if (!effects.IsEmpty()) {
                SetAndEnable(chain, EffectChainBindTarget{effects[0].Value});
            }
        }
    }

    // A chain that lost its target is unbound too. Leaving out completing chains keeps such a one
    // from binding to another of its effects.
    Query<Entity, Ecs::LinkedEntity, Disabled<EffectChainBindTarget>, With<Core::EffectChainId>,
          Without<EffectChainPendingDependency, CompletingTag>>
        unbound{*this, Required};
};

// A chain completes when what it follows is gone or dead. A knockdown is not enough.
class EffectChainBindLifetimeSystem final : public System {
    void OnUpdate() override {
        for (auto [chain, followed, life] : bound) {
            if (!Exists(followed.Entity) || Has<DeadTag>(followed.Entity)) {
                // Takes the chain out of this query, so its lifetime is zeroed once for each loss.
                SetEnabled<EffectChainBindTarget>(chain, false);
                life.Write().TickLeft = 0;
                life.Write().TimeLeft = 0;
            }
        }
    }

    Query<Entity, EffectChainBindTarget, Writable<EffectLifeTime>, Without<EffectChainPendingDependency>> bound{
        *this, Required};
};

class EffectChainUpdateBindPositionSystem final : public System {
    void OnUpdate() override {
        for (auto [followed, transform] : bound) {
            if (const auto* place = Find<LocalTransform>(followed.Entity)) {
                transform.Write() = *place;
            }
        }
    }

    Query<EffectChainBindTarget, Writable<LocalTransform>> bound{*this};
};

} // namespace

void AddChainBindingSystems(SystemRegistry& systems) {
    // The clean-up unlinks ended effects at once. If it ran first, a chain whose only effect had
    // just ended would find an empty list and stay unbound.
    systems.Add<EffectChainBindToEffectSystem>()
        .In<Systems::EffectChainInitializeGroup>()
        .Before<Systems::EffectChainCleanUpSystem>();
    // A target bound in this update is also checked in it.
    systems.Add<EffectChainBindLifetimeSystem>()
        .In<Systems::EffectChainInitializeGroup>()
        .After<EffectChainBindToEffectSystem>();
    systems.Add<EffectChainUpdateBindPositionSystem>().In<Systems::EffectChainGroup>().First();
}

} // namespace Orvane::Battle
