/*
 * Fills two bonus containers with the comparison of a node's current and next rank. The node gives
 * a location for each rank, the location and the tier give a preview preset, and the preset gives
 * the ids of the key and the other bonuses. Both containers receive the same locations, ranks and
 * tier and differ only in their ids. The values themselves are not computed here: the provider is
 * passed along with the ids.
 */
#include "client/global_map/ranks/rank_bonus_deltas.h"

#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "platform/base/exception.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_registry.h"

namespace Orvane::Client::GlobalMap {
namespace {

// The preset named by the location's description for the tier.
const Rules::LocationBonusesPreviewPresetEntry& PresetOf(const RankBonusDeltaSources& sources,
                                                         Core::LocationId locationId, std::uint8_t tier) {
    const Rules::TierToDescription* description =
        sources.LocationVisualRegistry.Get(locationId).GetDescriptionByTier(tier);
    // A missing description is an error here, not an empty preview, because there would be no
    // preset id to look up.
    if (!description) {
        throw KeyNotFoundException("Location {0} has no description for tier {1}", locationId.Value, tier);
    }
    return sources.LocationBonusesPreviewPresetRegistry.Get(description->BonusesPreviewPresetId);
}

} // namespace

void ShowRankBonusDeltas(const RankBonusDeltaSources& sources, Core::GlobalMapNodeId nodeId, std::uint16_t currentRank,
                         std::uint16_t nextRank, std::uint8_t tier, bool isMaxRank,
                         const Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent>& keyBonuses,
                         const Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent>& otherBonuses) {
    const Rules::GlobalMapNodeEntry& node = sources.GlobalMapNodeRegistry.Get(nodeId);
    // The location is looked up per rank, so one node may lead to different locations before and
    // after the step.
    const Core::LocationId currentLocation = node.LocationByRank.GetByRank(currentRank);
    // Equal ranks mean one location on both sides, so the second lookup is skipped.
    const Core::LocationId nextLocation =
        nextRank == currentRank ? currentLocation : node.LocationByRank.GetByRank(nextRank);
    const Rules::LocationBonusesPreviewPresetEntry& current = PresetOf(sources, currentLocation, tier);
    // The preset depends on location and tier, and the tier is the same on both sides. Ranks 2 and
    // 3 of one location therefore share a preset, and only the rank passed on tells them apart.
    const Rules::LocationBonusesPreviewPresetEntry& next =
        nextLocation == currentLocation ? current : PresetOf(sources, nextLocation, tier);
    const auto& presets = sources.LocationBonusesPreviewPresetRegistry;
    // Captures by reference, which is enough because it is called only below, before the function
    // returns.
    const auto show = [&](const Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent>& container,
                          const std::vector<Core::LocationBonusId>& currentIds,
                          const std::vector<Core::LocationBonusId>& nextIds) {
        UI::UpdateComponent(container, {.CurrentLocationId = currentLocation,
                                        .CurrentBonusIds = BonusIdList::Within(presets, currentIds),
                                        .NextLocationId = nextLocation,
                                        .NextBonusIds = BonusIdList::Within(presets, nextIds),
                                        .CurrentRank = currentRank,
                                        .NextRank = nextRank,
                                        .CurrentTier = tier,
                                        .IsMaxRank = isMaxRank,
                                        .LocationRankBonusesProvider = sources.LocationRankBonusesProvider,
                                        .Visuals = sources.Visuals});
    };
    // The current and next ids are taken from the same section of both presets, so key bonuses are
    // set against key bonuses and others against others.
    show(keyBonuses, current.KeyBonusesPreview, next.KeyBonusesPreview);
    show(otherBonuses, current.OtherBonusesPreview, next.OtherBonusesPreview);
}

} // namespace Orvane::Client::GlobalMap
