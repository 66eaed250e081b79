/*
 * Prepares new chains and unlinks effects that have ended. A chain is new while it has neither
 * InitializedTag nor a pending dependency; in that time it gets its rotation, if one is
 * configured, and a request for its OnCreate effects. The tag is queued in the same update, which
 * ends this phase. A received chain that waits for its units enters it only once the dependency is
 * removed.
 */
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/chains/systems/registration.h"
#include "battle/core/effects/effect_components.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_chain_rotation_registry.h"

namespace Orvane::Battle {
namespace {

// InitializedTag arrives after the group, so all of its systems see a new chain, once.
using IsNew = Without<InitializedTag, EffectChainPendingDependency>;

// Takes ended effects off the list of their chain, which cannot be destroyed while it has any.
class EffectChainCleanUpSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [husk, chain] : husks) {
            // Put off to the end of the simulation, so that until then FindStageOf can still lead
            // from the husk to its stage.
            commands.Remove<ParentEffectChain>(husk);
            commands.Remove<EffectInChainIndex>(husk);
            // The chain may be gone before its effects; the husk is then only stripped.
            if (Has<Ecs::LinkedEntity>(chain.Entity)) {
                Write<Ecs::LinkedEntity>(chain.Entity).RemoveAll([&](Ecs::LinkedEntity link) {
                    return link.Value == husk;
                });
            }
        }
    }

    // An entity that has lost its EffectId but kept its ParentEffectChain is what is left of an
    // ended effect.
    Query<Entity, ParentEffectChain, Without<Core::EffectId>> husks{*this, Required};
};

class EffectChainRotationInitializeSystem final : public System {
    void OnCreate() override { Require<Rules::EffectChainRotationRegistry>(); }

    void OnUpdate() override {
        for (const auto [chain, id] : chains) {
            // A chain without an entry in this registry does not swing, and gets no rotation
            // component.
            if (const auto* swing = Singleton<Rules::EffectChainRotationRegistry>().TryGet(id)) {
                Commands(Sync::EndOfInitialization)
                    .Add(chain,
                         EffectChainRotation{swing->StartAngle, swing->AngularSpeed, swing->MinAngle, swing->MaxAngle});
            }
        }
    }

    Query<Entity, Core::EffectChainId, IsNew> chains{*this, Required};
};

class EffectChainCompleteInitializationSystem final : public System {
    void OnUpdate() override {
        for (const Entity chain : chains) {
            Commands(Sync::EndOfInitialization).Add<InitializedTag>(chain);
        }
    }

    Query<With<Core::EffectChainId>, IsNew> chains{*this, Required};
};

class EffectChainOnCreateEffectsSystem final : public System {
    void OnUpdate() override {
        const auto& registry = Singleton<Rules::EffectChainRegistry>();
        for (const auto [chain, id] : chains) {
            if (registry.GetOrDefault(id).OnCreate.Effects.empty()) {
                continue;
            }
            // The age dates the request back: a chain that is 0.5 seconds old at time 20 asks for
            // a pass that started at 19.5. A chain without an Age starts its pass now.
            const auto* age = Find<Age>(chain);
            EffectUtils::AddEffectRequest(*this, chain, EffectInChainIndex::OnCreate(),
                                          ElapsedTime() - (age ? age->Value : 0));
        }
    }

    // Present also matches a buffer that is switched off, as AddEffectRequest enables it with the
    // first request.
    Query<Entity, Core::EffectChainId, Present<EffectRequestBufferElement>, Without<SkipOnCreateEffectsTag>, IsNew>
        chains{*this, Required};
};

} // namespace

void AddChainInitializationSystems(SystemRegistry& systems) {
    using Group = Systems::EffectChainInitializeGroup;
    systems.Add<EffectChainCleanUpSystem>().In<Group>();
    systems.Add<EffectChainRotationInitializeSystem>().In<Group>().Before<EffectChainCompleteInitializationSystem>();
    systems.Add<EffectChainCompleteInitializationSystem>().In<Group>();
    systems.Add<EffectChainOnCreateEffectsSystem>().In<Group>().Last();
}

} // namespace Orvane::Battle
