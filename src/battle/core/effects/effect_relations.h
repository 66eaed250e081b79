#pragma once

#include "battle/core/effects/effect_buffer_element.h"
#include "platform/ecs/buffer.h"
#include "rules/battle/effect_relation.h"

namespace Orvane::Battle::EffectUtils {

// A relation of type Any ignores the level; the others pick no effect above their MaxLevel.
bool IsRelated(const Rules::EffectRelation& relation, Core::EffectId id, Rules::EffectType type,
               Rules::EffectBatchTag batchTag, std::uint8_t level);
bool IsRelated(const Rules::EffectRelation& relation, const EffectBufferElement& effect);
bool IsAnyRelated(const Ecs::Buffer<EffectBufferElement>& activeEffects, const Rules::EffectRelation& relation);

} // namespace Orvane::Battle::EffectUtils
