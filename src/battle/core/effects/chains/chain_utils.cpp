/*
 * Leads from an effect back to the chain and stage that made it, and queues new passes on a chain.
 * The way back goes through ParentEffectChain and counts as broken once the parent no longer has
 * its EffectChainId. FindStageOf then gives null, and RequestFollowUpPass does nothing.
 */
#include "battle/core/effects/chains/chain_utils.h"

#include <algorithm>

#include "battle/core/effects/effect_components.h"
#include "platform/ecs/system.h"
#include "rules/battle/effect_chain_registry.h"

namespace Orvane::Battle::EffectUtils {
namespace {

// Null if either of the two is gone.
Ecs::Entity LivingChainOf(const Ecs::EntityManager& entities, Ecs::Entity effect) {
    const auto* parent = entities.Find<ParentEffectChain>(effect);
    // An effect can still name its chain after the chain is gone, so the parent link alone proves
    // nothing.
    return parent && entities.Has<Core::EffectChainId>(parent->Entity) ? parent->Entity : Ecs::Entity();
}

} // namespace

const Rules::EffectChainStage& GetChainStage(const Rules::EffectChainEntry& entry, EffectChainStageIndex stage) {
    switch (stage) {
    case EffectChainStageIndex::OnCreate:
        return entry.OnCreate;
    case EffectChainStageIndex::OnComplete:
        return entry.OnComplete;
    default:
        // OnTick, and any value without a case above, ends here.
        return entry.OnTick;
    }
}

const Rules::EffectChainStage* FindStageOf(const Ecs::EntityManager& entities, Ecs::Entity effect) {
    const Ecs::Entity chain = LivingChainOf(entities, effect);
    if (chain.IsNull()) {
        return nullptr;
    }
    const Rules::EffectChainEntry& entry =
        entities.Singleton<Rules::EffectChainRegistry>().Get(entities.Get<Core::EffectChainId>(chain));
    return &GetChainStage(entry, entities.Get<EffectInChainIndex>(effect).Stage);
}

bool HasTarget(const Ecs::Buffer<HitTargetBufferElement>& hitTargets, Ecs::Entity target, Core::EffectId effectId) {
    return std::ranges::any_of(hitTargets.Span(), [&](const HitTargetBufferElement& hit) {
        // A hit on the same target by another effect id does not count.
        return hit.Entity == target && hit.EffectId == effectId;
    });
}

void AddEffectRequest(Ecs::EntityManager& entities, Ecs::Entity chain, EffectInChainIndex index, double startTime,
                      const Vector3& position) {
    entities.Write<EffectRequestBufferElement>(chain).Add({index, startTime, position});
    // Enabled along with each request, so that a chain whose buffer was switched off is picked up
    // again.
    entities.SetEnabled<EffectRequestBufferElement>(chain, true);
}

void RequestFollowUpPass(Ecs::System& system, Ecs::Entity effect, const Vector3& position) {
    if (const Ecs::Entity chain = LivingChainOf(system, effect); !chain.IsNull()) {
        AddEffectRequest(system, chain, system.Get<EffectInChainIndex>(effect), system.ElapsedTime(), position);
    }
}

} // namespace Orvane::Battle::EffectUtils
