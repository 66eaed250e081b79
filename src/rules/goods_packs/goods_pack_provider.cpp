/*
 * Answers what a goods pack holds without unpacking it. Collectors, each bound to one kind of
 * content and sorted once at construction, are asked kind by kind and append to one shared list,
 * so the order of kinds decides the order of the result. Plain item lists and the pack's name take
 * a shorter path through the items provider, which reads the configuration registries itself.
 */
#include "rules/goods_packs/goods_pack_provider.h"

#include "configuration/localization/localization_provider.h"
#include "core/container/assembly_type_collector.h"
#include "core/container/dependency_tree.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/items/items_utils.h"

namespace Orvane::Rules {

namespace {

auto OrderOfTypes(std::span<const GoodsPackElementType> first) {
    auto types = GoodsPackElementTypeUtils::DefaultOrder;
    if (!first.empty()) {
        StableSortBy(types, [first](GoodsPackElementType type) {
            const int place = IndexOf(first, type);
            // A listed kind sorts by its place, an unlisted one by its flag value plus the list's
            // length, which is past the last place. For {Currency, Item}, Currency gets 0, Item 1,
            // Experience 2 + 2 = 4 and Recipe 4 + 2 = 6.
            return place >= 0 ? place : static_cast<int>(type) + CountOf(first);
        });
    }
    return types;
}

} // namespace

State::ItemList GoodsPackItemsProvider::GetGoodsPackItems(Core::GoodsPackConfigId id) const {
    State::ItemList items = packItems->GetOrDefault(id).Items;
    for (const Configuration::CurrencyItem& currency : packCurrencies->GetOrDefault(id).Currency) {
        items.push_back(ToItem(currency));
    }
    return items;
}

std::string GoodsPackItemsProvider::GetGoodsPackNameByFirstItem(Core::GoodsPackConfigId id) const {
    const State::ItemList items = GetGoodsPackItems(id);
    if (items.empty()) {
        return {};
    }
    // Currencies stand after the raw items, so a pack that holds only currency is named after its
    // first currency.
    const State::Item& first = items.front();
    return localization->GetLocalizedString(itemVisuals->Get(first.Id).GetByRank(first.Rank).NameStringId);
}

GoodsPackProvider::GoodsPackProvider(Ref<GoodsPackItemsProvider> itemsProvider,
                                     std::vector<Ref<IGoodsPackElementsCollector>> collectors)
    : itemsProvider(std::move(itemsProvider)), collectors(std::move(collectors)) {
    // The parameter of the same name has been moved from, so the sort must reach the member
    // through `this`.
    StableSortBy(this->collectors, [](const auto& collector) { return collector->Order(); });
}

void GoodsPackProvider::Install(DependencyTree& tree) {
    tree.RegisterMultiple<IGoodsPackElementsCollector>(
        AssemblyTypeCollector().CollectTypes<IGoodsPackElementsCollector>());
    tree.Register<GoodsPackItemsProvider>();
    tree.Register<GoodsPackProvider>();
}

std::vector<GoodsPackElement>
GoodsPackProvider::GetGoodsPackElements(Core::GoodsPackConfigId id, const GoodsPackFilterParameters& filter,
                                        std::span<const GoodsPackElementType> typesOrder) const {
    std::vector<GoodsPackElement> elements;
    for (const GoodsPackElementType type : OrderOfTypes(typesOrder)) {
        if (!HasFlag(filter.Mask, type)) {
            continue;
        }
        for (const auto& collector : collectors) {
            // False lets the next collector of the same kind try. The first true ends the kind,
            // even if the filter left nothing to append.
            if (collector->TargetType() == type && collector->TryCollectElements(id, filter, elements)) {
                break;
            }
        }
    }
    return elements;
}

State::ItemList GoodsPackProvider::GetGoodsPackItems(Core::GoodsPackConfigId id) const {
    return itemsProvider->GetGoodsPackItems(id);
}

std::string GoodsPackProvider::GetGoodsPackNameByFirstItem(Core::GoodsPackConfigId id) const {
    return itemsProvider->GetGoodsPackNameByFirstItem(id);
}

Type GoodsPackProvider::GetTargetStateType(Core::GoodsPackConfigId id) const {
    for (const auto& collector : collectors) {
        // For a pack with several kinds of content, the answering collector with the lowest Order
        // decides.
        if (const std::optional<Type> type = collector->TryGetTargetStateType(id)) {
            return *type;
        }
    }
    throw ArgumentOutOfRangeException("id: {0} has no content that changes a stored state", id);
}

} // namespace Orvane::Rules
