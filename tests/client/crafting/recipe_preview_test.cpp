/*
 * Shows the recipe preview from the built assets and checks what it draws: the first result with
 * its icon, tier and colour, or a set in its place. The fixture prepares the assets, the screen
 * and the crafting types before it creates the widget once; ShowRecipe then passes it a recipe
 * with the registries and steps a frame, after which the tests read objects by name. Two tests
 * show a second recipe on the same widget, so they also catch what the first one left behind.
 */
#include <gtest/gtest.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/crafting/module.h"
#include "client/crafting/recipe_preview.h"
#include "configuration/core/item_registry.h"
#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Crafting {
namespace {

using Testing::MakeRegistry;

constexpr Core::RecipeId Bread{1};  // a loaf, of no tier
constexpr Core::RecipeId Sword{2};  // a sword of tier 3 at rank 2
constexpr Core::RecipeId Relics{3}; // drawn as a set of its own

// The preview of the sample game's layout, on registries of three recipes.
struct RecipePreview : Testing::UITest {
    RecipePreview() {
        // The layout is read from the mounted assets and its component belongs to the crafting
        // module, so mounting and registering come before ShowWidget.
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.crafting", &RegisterCraftingTypes);
        preview = ShowWidget<RecipePreviewUIComponent>(R"(<Use from="ui/crafting/recipe_preview"/>)");
    }

    void ShowRecipe(Core::RecipeId recipeId) {
        UpdateComponent(
            preview,
            {.RecipeId = recipeId,
             .OnClick = [this](Core::RecipeId tapped,
                               const Handle<Canvas::RectTransform>& rect) { taps.emplace_back(tapped, rect.Get()); },
             .RecipeRegistry = recipes,
             .ItemRegistry = items,
             .ItemVisualRegistry = visuals,
             .TierVisualRegistry = tiers,
             .RecipeCustomVisualRegistry = custom,
             .ElementalRegistry = MakeRegistry<Rules::ElementalRegistry>(),
             .ElementalVisualRegistry = MakeRegistry<Battle::ElementalVisualRegistry>(),
             .ItemModifierElementalRegistry = MakeRegistry<Rules::ItemModifierElementalRegistry>()});
        // The tests read the objects right after this call, so the frame that brings the update to
        // the screen is stepped here.
        StepFrame();
    }
    const AssetReference& IconOf(std::string_view name) const { return Get<UI::ContentImage>(name).Reference(); }

    // Relics yields the same bread as the first recipe, so a chest on the screen can come only
    // from its custom visual.
    Ref<Rules::RecipeRegistry> recipes = MakeRegistry<Rules::RecipeRegistry>(
        R"({"1": {"ResultItems": [{"Id": "bread", "Count": 2}]},
            "2": {"ResultItems": [{"Id": "sword", "Count": 1, "Rank": 2}]},
            "3": {"ResultItems": [{"Id": "bread", "Count": 1}]}})");
    Ref<Configuration::ItemRegistry> items =
        MakeRegistry<Configuration::ItemRegistry>(R"({"bread": {"Tier": 0}, "sword": {"Tier": 3}})");
    // The sword's base icon equals that of its first level. Only the second level has the ember
    // sword, so that icon proves that the rank was used.
    Ref<Rules::ItemVisualRegistry> visuals = MakeRegistry<Rules::ItemVisualRegistry>(
        R"({"bread": {"VisualParameters": {"Icon": "icons/items/bread"}},
            "sword": {"VisualParameters": {"Icon": "icons/items/iron_sword"},
                      "LevelParameters": [{"Icon": "icons/items/iron_sword"}, {"Icon": "icons/items/ember_sword"}]}})");
    // The tier is the index, counted from 0: the sword's tier 3 takes the fourth colour.
    Ref<Battle::TierVisualRegistry> tiers = Testing::MakeSingletonRegistry<Battle::TierVisualRegistry>(
        R"({"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8", "#c080ff"]})");
    // Tier 2 differs from the bread's tier 0, so a set that reads "II" took its tier from here and
    // not from its result.
    Ref<Rules::RecipeCustomVisualRegistry> custom =
        MakeRegistry<Rules::RecipeCustomVisualRegistry>(R"({"3": {"Icon": "icons/items/chest", "Tier": 2}})");
    Handle<RecipePreviewUIComponent> preview;
    // The pointers own nothing and serve only to compare which rectangle was tapped.
    std::vector<std::pair<Core::RecipeId, const Canvas::RectTransform*>> taps;
};

TEST_F(RecipePreview, ShowsTheFirstResultAtItsRankWithItsTierOnlyFromTheFirstTier) {
    ShowRecipe(Sword);
    EXPECT_TRUE(IsShown("Result"));
    EXPECT_FALSE(IsShown("Set"));
    EXPECT_EQ(IconOf("ResultIcon"), AssetReference::Parse("icons/items/ember_sword")) << "the last level serves rank 2";
    EXPECT_TRUE(IsShown("ResultTier"));
    EXPECT_EQ(TextOf("ResultTierText"), "III");
    const Color wash = Get<Canvas::Image>("ResultWash").GetColor();
    EXPECT_FLOAT_EQ(wash.a, 0.2f) << "the tier's colour, faint";
    // Red is 0xc0 in the fourth colour but 0x4a in the third, so an index off by one would fail
    // here.
    EXPECT_FLOAT_EQ(wash.r, 0xc0 / 255.0f);

    // The sword's tier is still on the widget at this point. Tier 0 has to hide it and clear its
    // text as well.
    ShowRecipe(Bread);
    EXPECT_EQ(IconOf("ResultIcon"), AssetReference::Parse("icons/items/bread"));
    EXPECT_FALSE(IsShown("ResultTier"));
    EXPECT_EQ(TextOf("ResultTierText"), "");
}

TEST_F(RecipePreview, ARecipeWithItsOwnLookShowsItsSetInsteadOfItsResult) {
    ShowRecipe(Relics);
    EXPECT_FALSE(IsShown("Result"));
    EXPECT_TRUE(IsShown("Set"));
    EXPECT_EQ(IconOf("SetIcon"), AssetReference::Parse("icons/items/chest"));
    EXPECT_EQ(TextOf("SetTierText"), "II");

    // The way back matters too: a recipe without a custom visual must hide the set that the last
    // one showed.
    ShowRecipe(Bread);
    EXPECT_TRUE(IsShown("Result"));
    EXPECT_FALSE(IsShown("Set"));
}

TEST_F(RecipePreview, ATapOnTheResultNamesTheRecipeAndWhereItLies) {
    ShowRecipe(Sword);
    Testing::Player::Tap(Named("Result"));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, Sword);
    EXPECT_EQ(taps[0].second, Canvas::RectTransform::Of(Named("Result")));
}

} // namespace
} // namespace Orvane::Client::Crafting
