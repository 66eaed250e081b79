/*
 * Decides whether an effect falls under a relation, by type, batch tag or id together with a level
 * cap. The overload for buffer elements unpacks its fields into the full check, and the buffer
 * search stops at the first match and is false for an empty buffer.
 */
#include "battle/core/effects/effect_relations.h"

#include <algorithm>

namespace Orvane::Battle::EffectUtils {

bool IsRelated(const Rules::EffectRelation& relation, Core::EffectId id, Rules::EffectType type,
               Rules::EffectBatchTag batchTag, std::uint8_t level) {
    // The cap is inclusive: with MaxLevel 3, level 3 matches and level 4 does not.
    const bool isWeakEnough = level <= relation.MaxLevel;
    switch (relation.Type) {
    case Rules::EffectRelationType::Any:
        return true;
    case Rules::EffectRelationType::ByType:
        return isWeakEnough && type == relation.EffectType;
    case Rules::EffectRelationType::ByBatchTag:
        return isWeakEnough && batchTag == relation.Tag;
    case Rules::EffectRelationType::ById:
        return isWeakEnough && id == relation.EffectId;
    default:
        return false;
    }
}

bool IsRelated(const Rules::EffectRelation& relation, const EffectBufferElement& effect) {
    return IsRelated(relation, effect.EffectId, effect.EffectType, effect.BatchTag, effect.Level);
}

bool IsAnyRelated(const Ecs::Buffer<EffectBufferElement>& activeEffects, const Rules::EffectRelation& relation) {
    return std::ranges::any_of(activeEffects.Span(),
                               [&](const EffectBufferElement& effect) { return IsRelated(relation, effect); });
}

} // namespace Orvane::Battle::EffectUtils
