/*
 * Drives the goods pack collectors through a real GoodsPackProvider and checks which elements a
 * pack preview shows and in what order. The fixture registers the collector types and installs the
 * implementations the type registry knows. A test then configures the pack "gift", and Preview
 * asks the provider for its elements under a filter.
 */
#include "rules/goods_packs/collectors/element_collectors.h"
#include "rules/goods_packs/collectors/module.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Rules {
namespace {

using Configuration::ItemType;

struct ElementCollectors : Testing::GoodsPackTest {
    ElementCollectors() {
        TypeRegistry::AddModule("orvane.rules.goods_packs.collectors", &RegisterGoodsPackCollectorTypes);
        Configure<UnpackingBattlePassExperienceConfigRegistry>();
        // Recipe 1 makes nothing but a helmet while recipe 2 makes wood as well, which is the
        // difference the armour filter is tested on.
        Configure<RecipeRegistry>(R"({"1": {"ResultItems": [{"Id": "helmet"}]},
                                      "2": {"ResultItems": [{"Id": "helmet"}, {"Id": "wood"}]}})");
        Install([](DependencyTree& tree) {
            tree.RegisterMultiple<IGoodsPackElementsCollector>(
                TypeRegistry::Implementations(TypeId<IGoodsPackElementsCollector>()));
            tree.Register<GoodsPackProvider>(MakeRef<GoodsPackItemsProvider>());
        });
    }

    std::vector<GoodsPackElement> Preview(const GoodsPackFilterParameters& filter = {}) {
        return group->Cast<GoodsPackProvider>()->GetGoodsPackElements(Pack("gift"), filter);
    }
};

TEST_F(ElementCollectors, FilterItemsAndCurrencyByType) {
    // Wood is listed twice to show that a preview keeps entries apart: counts 1 and 5 are not
    // joined to 6.
    Configure<UnpackingInventoryItemsConfigRegistry>(R"({"gift": {"Items": [
        {"Id": "wood", "Count": 1}, {"Id": "sword", "Count": 2}, {"Id": "wood", "Count": 5}]}})");
    Configure<UnpackingCurrencyConfigRegistry>(R"({"gift": {"Currency": [{"Id": "gold", "Count": 500}]}})");
    const auto counts = [&](const GoodsPackFilterParameters& filter) {
        std::vector<int> result;
        for (const GoodsPackElement& element : Preview(filter)) {
            result.push_back(static_cast<int>(element.Item.Count));
        }
        return result;
    };
    EXPECT_EQ(counts({}), (std::vector{1, 2, 5, 500}));
    EXPECT_EQ(counts({.IsFilterItemTypes = true, .ItemTypes = {ItemType::Weapon}}), std::vector{2});
    EXPECT_EQ(counts({.IsFilterItemTypes = true, .ItemTypes = {ItemType::Currency}}), std::vector{500});
}

TEST_F(ElementCollectors, PutNewClassesFirstAndSkipRecipesOfArmourAlone) {
    Configure<UnpackingClassConfigRegistry>(R"({"gift": {"UnlockParameters": [{"ClassId": 1}, {"ClassId": 2}]}})");
    Configure<UnpackingRecipesConfigRegistry>(R"({"gift": {"Recipes": [1, 2]}})");
    // A level in the state marks class 1 as already opened, so class 2 moves to the front although
    // it is configured second.
    store->Get<State::PlayerClassState>()->ClassLevels[Core::ClassId(1)] = 1;
    const auto elements = Preview({.IsSkipArmorRecipe = true});
    // Two classes and two recipes without recipe 1 make three elements. The size is asserted
    // because the reads below index up to 2.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].OpenedClass, Core::ClassId(2));
    EXPECT_EQ(elements[2].RecipeId, Core::RecipeId(2));
}

} // namespace
} // namespace Orvane::Rules
