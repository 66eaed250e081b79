/*
 * Checks how GoodsPackProvider picks and orders the elements of a pack, and how
 * GoodsPackItemsProvider turns a pack into plain items and a display name. The first part feeds
 * the provider stub collectors, so no pack configuration takes part. The second builds the items
 * provider over small registries and a localization table, and looks packs up by name.
 */
#include <gtest/gtest.h>

#include "configuration/localization/localization_provider.h"
#include "platform/base/exception.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Rules {

namespace {

using enum GoodsPackElementType;

// Finds one element in every pack, marked with its own order.
struct Collector final : IGoodsPackElementsCollector {
    Collector(GoodsPackElementType type, int order) : type(type), order(order) {}

    int Order() const override { return order; }
    GoodsPackElementType TargetType() const override { return type; }
    bool TryCollectElements(Core::GoodsPackConfigId, const GoodsPackFilterParameters&,
                            std::vector<GoodsPackElement>& elements) const override {
        // The order travels in the Experience field, so a test can tell which collector of a type
        // an element came from.
        elements.push_back({.Type = type, .Experience = order});
        return true;
    }
    std::optional<Type> TryGetTargetStateType(Core::GoodsPackConfigId) const override { return std::nullopt; }

    GoodsPackElementType type;
    int order;
};

TEST(GoodsPackElements, FollowTheOrderAndTheMask) {
    // This Item collector stands first in the list but has order 1, so the Item collector of order
    // 0 added below must win.
    std::vector<Ref<IGoodsPackElementsCollector>> collectors{MakeRef<Collector>(Item, 1)};
    for (const GoodsPackElementType type : {Item, Experience, Recipe, ClassOpen, Currency}) {
        collectors.push_back(MakeRef<Collector>(type, 0));
    }
    const auto provider = MakeRef<GoodsPackProvider>(nullptr, collectors);
    const auto typesOf = [&](GoodsPackElementType mask, const std::vector<GoodsPackElementType>& order) {
        std::vector<GoodsPackElementType> types;
        for (const GoodsPackElement& element : provider->GetGoodsPackElements({}, {.Mask = mask}, order)) {
            EXPECT_EQ(element.Experience, 0) << "only the first collector of a type is heard";
            types.push_back(element.Type);
        }
        return types;
    };

    constexpr auto All = GoodsPackElementTypeUtils::AllTypes;
    EXPECT_EQ(typesOf(All, {}), (std::vector{ClassOpen, Recipe, Item, Currency, Experience}));
    // Types named in the order lead. The rest follow as the loop above registered them, not in the
    // default order.
    EXPECT_EQ(typesOf(All, {Currency, Item}), (std::vector{Currency, Item, Experience, Recipe, ClassOpen}));
    EXPECT_EQ(typesOf(Currency | Recipe, {}), (std::vector{Recipe, Currency}));
    // No stub names a target state type, and the provider throws when none does.
    EXPECT_THROW(provider->GetTargetStateType({}), ArgumentOutOfRangeException);
}

struct GoodsPackItems : Testing::GoodsPackTest {
    GoodsPackItems() {
        Configure<UnpackingInventoryItemsConfigRegistry>(
            R"({"both": {"Items": [{"Id": "sword", "Count": 1, "Rank": 2, "Durability": 0.5}]}})");
        Configure<UnpackingCurrencyConfigRegistry>(R"({
            "both": {"Currency": [{"Id": "gold", "Count": 30}]},
            "purse": {"Currency": [{"Id": "gems", "Count": 2}, {"Id": "gold", "Count": 5}]}})");
        // The name at rank 2 comes from the third entry of LevelParameters, id 3. Id 2 has no text
        // in the table below, so a lookup at a lower rank cannot give "Old sword".
        Configure<ItemVisualRegistry>(R"({
            "gems": {"VisualParameters": {"NameStringId": 1}},
            "sword": {"VisualParameters": {"NameStringId": 2}, "LevelParameters": [{"NameStringId": 2},
                      {"NameStringId": 2}, {"NameStringId": 3}]}})");
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::UILocalizationId(1), "Gems"}, {Core::UILocalizationId(3), "Old sword"}});
        items = Build<GoodsPackItemsProvider>();
    }

    Ref<GoodsPackItemsProvider> items;
};

TEST_F(GoodsPackItems, AreTheTemplatesThenTheCurrenciesAsPlainItems) {
    const State::Item sword{.Id = Testing::ItemIdOf("sword"), .Count = 1, .Rank = 2, .Durability = 0.5f};

    EXPECT_EQ(items->GetGoodsPackItems(Pack("both")), (State::ItemList{sword, Testing::ItemOf("gold", 30)}));
    EXPECT_EQ(items->GetGoodsPackItems(Pack("purse")),
              (State::ItemList{Testing::ItemOf("gems", 2), Testing::ItemOf("gold", 5)}));
    EXPECT_TRUE(items->GetGoodsPackItems(Pack("none")).empty());
}

TEST_F(GoodsPackItems, AreNamedByTheFirstAtItsRank) {
    EXPECT_EQ(items->GetGoodsPackNameByFirstItem(Pack("both")), "Old sword");
    // With no item templates in the pack, the first currency gives the name.
    EXPECT_EQ(items->GetGoodsPackNameByFirstItem(Pack("purse")), "Gems");
    EXPECT_EQ(items->GetGoodsPackNameByFirstItem(Pack("none")), "");
    // The provider was built before this entry, yet it finds it: an unseen pack would give an
    // empty name, as "none" does, and not a throw.
    Configure<UnpackingCurrencyConfigRegistry>(R"({"coin": {"Currency": [{"Id": "gold", "Count": 1}]}})");
    EXPECT_THROW(items->GetGoodsPackNameByFirstItem(Pack("coin")), KeyNotFoundException) << "gold has no visual";
}

} // namespace

} // namespace Orvane::Rules
