#pragma once

#include "battle/core/effects/chains/chain_components.h"
#include "platform/ecs/buffer.h"
#include "platform/ecs/declarations.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct EffectChainStage;
} // namespace Orvane::Rules

namespace Orvane::Battle::EffectUtils {

const Rules::EffectChainStage& GetChainStage(const Rules::EffectChainEntry& entry, EffectChainStageIndex stage);

// The stage that created an effect, or the husk of one. Null once its chain is gone.
const Rules::EffectChainStage* FindStageOf(const Ecs::EntityManager& entities, Ecs::Entity effect);

bool HasTarget(const Ecs::Buffer<HitTargetBufferElement>& hitTargets, Ecs::Entity target, Core::EffectId effectId);

// Asks the chain for a pass, which it targets in its next update.
void AddEffectRequest(Ecs::EntityManager& entities, Ecs::Entity chain, EffectInChainIndex index, double startTime,
                      const Vector3& position = {});

// Asks the effect's chain for the OnTick effects of the effect's group, now and around the position.
void RequestFollowUpPass(Ecs::System& system, Ecs::Entity effect, const Vector3& position);

} // namespace Orvane::Battle::EffectUtils
