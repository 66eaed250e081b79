/*
 * Finds the packs of an attack by its type, in list order.
 */
#include "battle/render/units/animation/animation_packs.h"

#include "platform/base/exception.h"

namespace Orvane::Battle::AnimationUtils {

const AssetReferenceAttackAnimationPack& GetAnimationPack(const std::vector<AttackAnimationVariant>& variants,
                                                          Rules::SeriesAttackType seriesAttackType) {
    for (const AttackAnimationVariant& variant : variants) {
        if (variant.Type == seriesAttackType) {
            return variant.AnimationPacks;
        }
    }
    // The loop passes over an empty list, and front() needs an element. The returned reference
    // points into the list, which must outlive it.
    if (variants.empty()) {
        throw InvalidOperationException("The unit has no attack animation variants");
    }
    return variants.front().AnimationPacks;
}

} // namespace Orvane::Battle::AnimationUtils
