/*
 * Formats a place in a chain for reading, such as EffectInChainIndex(OnTick, 2, -1); stageNames
 * must keep the order of EffectChainStageIndex.
 */
#include "battle/core/effects/chains/chain_components.h"

#include <array>

#include "platform/base/collections/list.h"

namespace Orvane::Battle {

std::string EffectInChainIndex::ToString() const {
    static constexpr std::array stageNames{"OnCreate", "OnTick", "OnComplete"};
    return fmt::format("EffectInChainIndex({0}, {1}, {2})", At(stageNames, static_cast<int>(Stage)), Index, SubIndex);
}

} // namespace Orvane::Battle
