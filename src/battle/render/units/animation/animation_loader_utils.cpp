/*
 * Answers questions about asset references, where an unset reference gives false.
 */
#include "battle/render/units/animation/animation_loader_utils.h"

namespace Orvane::Battle::AnimationLoaderUtils {

bool HasAsset(const AssetReference& reference) {
    if (!reference.IsSet() || !reference.Operation().IsSucceeded()) {
        return false;
    }
    // A load that succeeded may still hold null or an object destroyed since.
    const Ref<Object> asset = reference.Operation().UntypedResult();
    return asset && asset->IsAlive();
}

bool AreEqual(const AssetReference& left, const AssetReference& right) {
    return left.IsSet() && right.IsSet() && left == right;
}

} // namespace Orvane::Battle::AnimationLoaderUtils
