#pragma once

#include "core/container/data.h"
#include "core/container/injected.h"
#include "core/declarations.h"
#include "rules/goods_packs/goods_pack_element.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Rules {

struct ItemVisualRegistry;
struct UnpackingCurrencyConfigRegistry;
struct UnpackingInventoryItemsConfigRegistry;

class GoodsPackItemsProvider final : public Data {
public:
    // The raw items of the pack, then its currencies as items.
    State::ItemList GetGoodsPackItems(Core::GoodsPackConfigId id) const;
    // Empty for a pack without items.
    std::string GetGoodsPackNameByFirstItem(Core::GoodsPackConfigId id) const;

private:
    Need<ItemVisualRegistry> itemVisuals;
    Need<UnpackingInventoryItemsConfigRegistry> packItems;
    Need<UnpackingCurrencyConfigRegistry> packCurrencies;
    Need<Configuration::ILocalizationProvider> localization;

    ORVANE_FIELDS(itemVisuals, packItems, packCurrencies, localization)
};

// Tells what a pack contains, without unpacking it.
class GoodsPackProvider final : public Data {
public:
    GoodsPackProvider(Ref<GoodsPackItemsProvider> itemsProvider,
                      std::vector<Ref<IGoodsPackElementsCollector>> collectors);

    // Registers all collectors, the items provider and this.
    static void Install(DependencyTree& tree);

    // The kinds of `typesOrder` come first and the others follow by value. Without any, the order is the default one.
    std::vector<GoodsPackElement> GetGoodsPackElements(Core::GoodsPackConfigId id,
                                                       const GoodsPackFilterParameters& filter = {},
                                                       std::span<const GoodsPackElementType> typesOrder = {}) const;
    State::ItemList GetGoodsPackItems(Core::GoodsPackConfigId id) const;
    std::string GetGoodsPackNameByFirstItem(Core::GoodsPackConfigId id) const;
    // Throws ArgumentOutOfRangeException for a pack that no collector knows.
    Type GetTargetStateType(Core::GoodsPackConfigId id) const;

private:
    Ref<GoodsPackItemsProvider> itemsProvider;
    std::vector<Ref<IGoodsPackElementsCollector>> collectors; // by their order
};

} // namespace Orvane::Rules
