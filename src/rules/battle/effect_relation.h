#pragma once

#include "core/ids/ids.h"
#include "rules/battle/effect_batch_tag.h"
#include "rules/battle/effect_type.h"

namespace Orvane::Rules {

enum class EffectRelationType { None, Any, ByType, ByBatchTag, ById };
ORVANE_ENUM(EffectRelationType, None, Any, ByType, ByBatchTag, ById)

// Picks out other effects. It is configured on an effect, and is a component of that effect and of its hits.
struct EffectRelation {
    EffectRelationType Type{};
    Rules::EffectType EffectType{};
    EffectBatchTag Tag{};
    Core::EffectId EffectId;
    int MaxLevel = 0;
    // Its meaning is the reader's: on a hit it multiplies the damage.
    float Value = 0;

    ORVANE_FIELDS(Type, EffectType, Tag, EffectId, MaxLevel, Value)

    // A NaN equals a NaN.
    bool operator==(const EffectRelation& other) const {
        const bool isSameValue = Value == other.Value || (Value != Value && other.Value != other.Value);
        return isSameValue && Type == other.Type && EffectType == other.EffectType && Tag == other.Tag &&
               EffectId == other.EffectId && MaxLevel == other.MaxLevel;
    }
};

} // namespace Orvane::Rules
