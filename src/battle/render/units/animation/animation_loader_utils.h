#pragma once

#include "platform/content/asset_reference.h"

namespace Orvane::Battle::AnimationLoaderUtils {

// The reference names an asset and its load has given it.
bool HasAsset(const AssetReference& reference);
// Both name an asset, and the same one.
bool AreEqual(const AssetReference& left, const AssetReference& right);

} // namespace Orvane::Battle::AnimationLoaderUtils
