#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "rules/goods_packs/goods_pack_provider.h"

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
        elements.push_back({.Type = type, .Experience = order});
        return true;
    }
    std::optional<Type> TryGetTargetStateType(Core::GoodsPackConfigId) const override { return std::nullopt; }

    GoodsPackElementType type;
    int order;
};

TEST(GoodsPackElements, FollowTheOrderAndTheMask) {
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
    EXPECT_EQ(typesOf(All, {Currency, Item}), (std::vector{Currency, Item, Experience, Recipe, ClassOpen}));
    EXPECT_EQ(typesOf(Currency | Recipe, {}), (std::vector{Recipe, Currency}));
    EXPECT_THROW(provider->GetTargetStateType({}), ArgumentOutOfRangeException);
}

} // namespace

} // namespace Orvane::Rules
