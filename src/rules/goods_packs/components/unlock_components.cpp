/*
 * Holds the parts of unlocking that go beyond plain id lists: reports without duplicates, and
 * locations that have to be translated to map nodes. Shop upgrades and recipes are merged into
 * optional lists in the result and send no events. Locations use an index built once in the
 * constructor, which Unpack consults for each gathered location.
 */
#include "rules/goods_packs/components/unlock_components.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/collections/list.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Rules {

namespace {

// Creates the list even when elements is empty, so a set but empty list means that a pack had an
// entry, and an unset one that none did. Adding 5, 7, 7 to a list of 3, 5 gives 3, 5, 7.
template <class T>
void AddMissing(std::optional<std::vector<T>>& list, const std::vector<T>& elements) {
    if (!list) {
        list.emplace();
    }
    for (const T& element : elements) {
        if (!Contains(*list, element)) {
            list->push_back(element);
        }
    }
}

} // namespace

void GoodsPackKinds::NpcShop::Report(const std::vector<NpcShopUpgrade>& upgrades, GoodsPackUnpackingResult& result) {
    // Upgrades are compared whole, so the same shop with two different tiers stays in the list
    // twice.
    AddMissing(result.UpgradedNpcShops, upgrades);
}

void GoodsPackKinds::Recipes::Report(const std::vector<Core::RecipeId>& recipes, GoodsPackUnpackingResult& result) {
    AddMissing(result.UnlockedRecipeIds, recipes);
}

GoodsPackLocationsUnpackingComponent::GoodsPackLocationsUnpackingComponent(const Ref<GlobalMapNodeRegistry>& nodes) {
    for (const auto& [nodeId, node] : *nodes) {
        // A node may lead to one location at several ranks. The set reduces these to one, as
        // adding the same key twice would throw.
        for (const Core::LocationId location : node.LocationByRank.ToHashSet()) {
            // Without this check, two nodes with an empty rank would collide on LocationNone.
            if (location != LocationNone) {
                locationToNode.Add(location, nodeId);
            }
        }
    }
}

void GoodsPackLocationsUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    for (const auto& location : packs->GetOrDefault(id).Locations) {
        result.UnlockedLocations.push_back(location.LocationId);
    }
}

void GoodsPackLocationsUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                  const DateTime&) {
    for (const Core::LocationId location : result.UnlockedLocations) {
        // A location with no node stays in the result but enables nothing.
        if (const Core::GlobalMapNodeId* node = locationToNode.Find(location)) {
            store->Dispatch(State::NodeEnabledEvent{.NodeId = *node});
        }
    }
}

} // namespace Orvane::Rules
