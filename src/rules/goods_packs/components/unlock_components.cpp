#include "rules/goods_packs/components/unlock_components.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/collections/list.h"
#include "state/diaries/diary_events.h"
#include "state/global_map/global_map_state.h"
#include "state/player/customization_state.h"

namespace Orvane::Rules {

namespace {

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

void GoodsPackCustomizationUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                           GoodsPackUnpackingResult& result) {
    Core::AddRange(result.UnlockedCustomizationIds, packs->GetOrDefault(id).CustomizationIds);
}

void GoodsPackCustomizationUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                      const DateTime&) {
    for (const Core::UnitCustomizationId id : result.UnlockedCustomizationIds) {
        store->Dispatch(State::CustomizationUnlockedEvent{.CustomizationId = id});
    }
}

void GoodsPackDiaryCreateUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    Core::AddRange(result.UnlockedDiaryIds, packs->GetOrDefault(id).DiaryIds);
}

void GoodsPackDiaryCreateUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                    const DateTime&) {
    for (const Core::DiaryId id : result.UnlockedDiaryIds) {
        store->Dispatch(State::DiaryProgressCreatedEvent{.DiaryId = id});
    }
}

void GoodsPackDiaryPremiumUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                          GoodsPackUnpackingResult& result) {
    Core::AddRange(result.DiaryPremiums, packs->GetOrDefault(id).DiaryIds);
}

void GoodsPackDiaryPremiumUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                     const DateTime&) {
    for (const Core::DiaryId id : result.DiaryPremiums) {
        store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = id});
    }
}

void GoodsPackGlobalMapNodeTierUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                               GoodsPackUnpackingResult& result) {
    if (const auto* entry = packs->TryGet(id)) {
        result.UpgradeNodeTiers = entry->NodeTiers;
    }
}

void GoodsPackNpcShopUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    if (const auto* entry = packs->TryGet(id)) {
        AddMissing(result.UpgradedNpcShops, entry->Upgrades);
    }
}

void GoodsPackRecipesUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    if (const auto* entry = packs->TryGet(id)) {
        AddMissing(result.UnlockedRecipeIds, entry->Recipes);
    }
}

GoodsPackLocationsUnpackingComponent::GoodsPackLocationsUnpackingComponent(const Ref<GlobalMapNodeRegistry>& nodes) {
    for (const auto& [nodeId, node] : *nodes) {
        for (const Core::LocationId location : node.LocationByRank.ToHashSet()) {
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
        if (const Core::GlobalMapNodeId* node = locationToNode.Find(location)) {
            store->Dispatch(State::NodeEnabledEvent{.NodeId = *node});
        }
    }
}

} // namespace Orvane::Rules
