#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/base/object.h"
#include "rules/declarations.h"

namespace Orvane {
template <class T>
class Handle;
}

namespace Orvane::Client::GlobalMap {

class GlobalMapNodeRankBonusDeltaContainerUIComponent;
class LocationRankBonusesProvider;
struct RankBonusVisuals;

// What the rank windows read to compare a node's bonuses between two ranks.
struct RankBonusDeltaSources {
    const Rules::GlobalMapNodeRegistry& GlobalMapNodeRegistry;
    const Rules::LocationVisualRegistry& LocationVisualRegistry;
    const Rules::LocationBonusesPreviewPresetRegistry& LocationBonusesPreviewPresetRegistry;
    const Ref<LocationRankBonusesProvider>& LocationRankBonusesProvider;
    const Ref<RankBonusVisuals>& Visuals;
};

// Shows how the key and the other bonuses of the node's location change from `currentRank` to `nextRank`. Where the
// two ranks are one, at the last rank, the next location is the current one.
void ShowRankBonusDeltas(const RankBonusDeltaSources& sources, Core::GlobalMapNodeId nodeId, std::uint16_t currentRank,
                         std::uint16_t nextRank, std::uint8_t tier, bool isMaxRank,
                         const Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent>& keyBonuses,
                         const Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent>& otherBonuses);

} // namespace Orvane::Client::GlobalMap
