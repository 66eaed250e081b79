/*
 * Checks the registries and the provider that turn a tier, a leaderboard rank or a customization
 * id into its look, each built from small JSON texts. Lookups that find nothing end in two ways:
 * tiers and ranks give an empty value, while unknown or mismatched customization ids throw.
 */
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "support/configuration/registries.h"

namespace Orvane::Battle {
namespace {

using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;

TEST(VisualRegistries, GiveTheColourOfATierOrNone) {
    const auto tiers = MakeSingletonRegistry<TierVisualRegistry>(R"({"Colors": ["#ff0000", "#00ff00"]})");

    // Tiers count from 0, so tier 1 of two colours is the second, green; tiers 2 and -1 fall
    // outside and give transparent black.
    EXPECT_EQ(tiers->GetColorByTier(1), Color(0, 1, 0));
    EXPECT_EQ(tiers->GetColorByTier(2), Color(0, 0, 0, 0)) << "a tier equal to the number of colours";
    EXPECT_EQ(tiers->GetColorByTier(-1), Color(0, 0, 0, 0));
    EXPECT_ANY_THROW(MakeRef<TierVisualRegistry>()->GetColorByTier(0)) << "a single entry is required";
}

TEST(VisualRegistries, GiveTheWreathOfARank) {
    const auto wreaths = MakeSingletonRegistry<LeaderboardVisualRegistry>(R"({"WreathVisuals": [
        {"Icon": "gold", "StartPlace": 1, "EndPlace": 1},
        {"Icon": "silver", "StartPlace": 1, "EndPlace": 3},
        {"Icon": "bronze", "StartPlace": 4, "EndPlace": 10}]})");
    using LeaderboardUtils::GetSpriteByRank;

    // The place is the rank plus one and both ends of a range count: rank 2 is place 3, the last
    // of silver, rank 9 is place 10, the last of bronze, and rank 10 is place 11, which no range
    // covers.
    EXPECT_EQ(GetSpriteByRank(*wreaths, 0), AssetReference("gold")) << "rank 0 is place 1; the earlier range wins";
    EXPECT_EQ(GetSpriteByRank(*wreaths, 2), AssetReference("silver"));
    EXPECT_EQ(GetSpriteByRank(*wreaths, 9), AssetReference("bronze"));
    EXPECT_FALSE(GetSpriteByRank(*wreaths, 10));
    EXPECT_FALSE(GetSpriteByRank(*wreaths, -1));
    EXPECT_FALSE(GetSpriteByRank(*wreaths, std::nullopt));
}

TEST(UnitCustomizationProviders, IndexTheLooksByType) {
    const auto provider = MakeRef<UnitCustomizationProvider>(
        MakeRegistry<HeadCustomizationRegistry>(R"({"1": {"Head": {"Female": {"mergableSkinReference": "hood"}}}})"),
        MakeRegistry<SuitCustomizationRegistry>(R"({"2": {}, "3": {}})"),
        MakeRegistry<BackpackCustomizationRegistry>(R"({"4": {"BackpackBlueprint": "pack"}})"));

    EXPECT_EQ(provider->GetIdsByType(CustomizationType::Suit),
              (std::vector{Core::UnitCustomizationId(2), Core::UnitCustomizationId(3)}));
    EXPECT_EQ(provider->GetTypeById(Core::UnitCustomizationId(4)), CustomizationType::Backpack);
    EXPECT_EQ(provider->GetHeadPart(Core::UnitCustomizationId(1), State::Sex::Female).MergableSkinReference,
              AssetReference("hood"));
    EXPECT_EQ(provider->GetBackpackPart(Core::UnitCustomizationId(4)), AssetReference("pack"));
    EXPECT_ANY_THROW(provider->GetTypeById(Core::UnitCustomizationId(5)));
    // Id 1 exists but belongs to a head, so asking for its body part throws just as the unknown id
    // 5 does.
    EXPECT_ANY_THROW(provider->GetBodyPart(Core::UnitCustomizationId(1), State::Sex::Male));

    // Ids have to be unique across the registries, and the constructor already throws, before any
    // lookup.
    EXPECT_ANY_THROW(MakeRef<UnitCustomizationProvider>(MakeRegistry<HeadCustomizationRegistry>(R"({"1": {}})"),
                                                        MakeRegistry<SuitCustomizationRegistry>(R"({"1": {}})"),
                                                        MakeRef<BackpackCustomizationRegistry>()))
        << "an id in two registries";
}

} // namespace
} // namespace Orvane::Battle
