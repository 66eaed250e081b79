/*
 * Checks what an item preview shows for different items, alone and in lists, first with small
 * hand-written registries and then with the sample game's own content. A preview gets everything
 * through its current state: the item, or the list's items, together with the registries to look
 * them up in. The tests update that state, step frames, and then read icons, texts and visibility
 * from the scene. Widgets are reused between items on purpose, so that anything left over from the
 * item before would show. The last tests also take pictures and measure whether the tier badge
 * covers stars or icons.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "client/item_widgets/item_category.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/item_widgets/module.h"
#include "configuration/core/core_registries.h"
#include "core/ids/id_of_name.h"
#include "platform/render/screen.h"
#include "rules/items/item_modifier_utils.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::ItemWidgets {
namespace {

using Core::IdOf;
using State::Item;

// A sword with two stats, a dagger that rolls its stats only once it exists, and a potion.
struct ItemPreview : Testing::UITest {
    // The three kinds differ in where their stats come from: the sword has fixed levels, the
    // dagger has just the range to roll from, and the potion has neither. The stat test depends on
    // that split.
    ItemPreview() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1280, 720);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &RegisterItemWidgetTypes);
        registries.ItemRegistry = Testing::MakeRegistry<Configuration::ItemRegistry>(R"({
            "sword": {"Type": "Weapon", "Tier": 2, "StackSize": 1, "IsDurable": true, "MaxDurability": 4},
            "dagger": {"Type": "Weapon", "Tier": 1, "StackSize": 1},
            "potion": {"Type": "Consumable", "StackSize": 5}})");
        registries.ItemVisualRegistry = Testing::MakeRegistry<Rules::ItemVisualRegistry>(R"({
            "sword": {"VisualParameters": {"Icon": "icons/items/iron_sword"}},
            "dagger": {"VisualParameters": {"Icon": "icons/items/iron_sword"}},
            "potion": {"VisualParameters": {"Icon": "icons/items/health_potion"}}})");
        // The dagger is left out here and has an entry among the enchants below instead, which is
        // what makes its stats still unknown.
        registries.ItemStatsRegistry = Testing::MakeRegistry<Rules::ItemStatsRegistry>(R"({
            "sword": {"StatLevels": [{"StatId": 1, "Level": 2}, {"StatId": 2, "Level": 1}]}})");
        registries.StatVisualRegistry = Testing::MakeRegistry<Rules::StatVisualRegistry>(
            R"({"1": {"Icon": "icons/stats/strength"}, "2": {"Icon": "icons/stats/agility"}})");
        registries.ItemStatEnchantRegistry = Testing::MakeRegistry<Rules::ItemStatEnchantRegistry>(
            R"({"dagger": {"EnchantParameters": [{"MinStatLevels": 1, "MaxStatLevels": 3, "MaxStats": 2}]}})");
        registries.ItemModifierStatRegistry = MakeRef<Rules::ItemModifierStatRegistry>();
        registries.LocalizationProvider =
            MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{});
        registries.ItemModifierElementalRegistry = MakeRef<Rules::ItemModifierElementalRegistry>();
        registries.ElementalRegistry = MakeRef<Rules::ElementalRegistry>();
        // The None element gets an empty entry in this registry and in the visual one, so a lookup
        // by that id finds something in both.
        registries.ElementalRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        registries.ElementalVisualRegistry = MakeRef<Battle::ElementalVisualRegistry>();
        registries.ElementalVisualRegistry->Add(Rules::ItemModifierUtils::ElementalIdNone, {});
        registries.TierVisualRegistry = Testing::MakeSingletonRegistry<Battle::TierVisualRegistry>(
            R"({"Colors": ["#a9b0bd", "#6cc24a", "#4aa8e8"]})");
    }

    // Durability is a fraction of the maximum, so 1 is an item without wear.
    static Item Of(std::string_view name, std::uint32_t count = 1) {
        return {.Id = IdOf<Core::ItemId>(name), .Count = count, .Durability = 1};
    }

    // Holds the registries but no item. Tests copy it and set the item, or pass it as a list's
    // Preview, so it stays the same throughout a test.
    ItemPreviewCurrentState registries;
};

// The views of a list that are in use, in order.
template <class View>
std::vector<Handle<View>> Views(const Component& list) {
    std::vector<Handle<View>> views;
    for (const Ref<SceneObject>& child : list.Owner().Children()) {
        // A child that is switched off, such as a spare view or a template, is not counted, so the
        // size of the result is the number of cells in use.
        if (child->IsActiveSelf()) {
            // Children without the wanted component are passed over, so other objects may stand in
            // the same list. The search goes one level deep.
            if (const auto view = child->GetComponent<View>()) {
                views.push_back(view);
            }
        }
    }
    return views;
}

// A cut-down preview with a picture and the stat decoration alone. Stats/Row serves both as the
// decoration's root and as its container, so hiding the root hides the whole row of icons.
constexpr std::string_view StatPreview = R"(
    <ItemPreviewUIComponent name="Preview" size="128 128" icon="Picture" decorationComponents="Stats">
      <ContentImage name="Picture" anchor="Stretch"/>
      <ItemPreviewStatUIComponent name="Stats" anchor="Stretch" root="Stats/Row" statsContainer="Stats/Row"
                                  unknownIcon="icons/glyphs/question">
        <ItemStatsContainerUIComponent name="Row" anchor="Stretch" HorizontalGroup.spacing="2">
          <ItemStatUIComponent as="template" name="Stat" size="24 24" icon="Stat/Icon">
            <ContentImage name="Icon" anchor="Stretch"/>
          </ItemStatUIComponent>
        </ItemStatsContainerUIComponent>
      </ItemPreviewStatUIComponent>
    </ItemPreviewUIComponent>)";

TEST_F(ItemPreview, AKindWhoseStatsAreStillToBeRolledShowsTheUnknownIconAloneAfterOneThatHadThem) {
    const auto preview = ShowWidget<ItemPreviewUIComponent>(StatPreview);
    const auto& row = Get<ItemStatsContainerUIComponent>("Row");
    // Reads the icons in the order of the row, so the comparisons below check the order of the
    // stats as well as their number.
    const auto icons = [&] {
        std::vector<std::string> shown;
        for (const auto& view : Views<ItemStatUIComponent>(row)) {
            shown.push_back(view->Owner().FindChild("Icon")->GetComponent<UI::ContentImage>()->Reference().ToString());
        }
        return shown;
    };
    // Starts from a fresh copy of the registries but updates the same widget, so the order of the
    // calls matters: each item has to clear away what the one before it left.
    const auto show = [&](std::string_view name) {
        ItemPreviewCurrentState state = registries;
        state.Item = Of(name);
        UpdateComponent(preview, state);
        StepFrame();
    };

    show("sword");
    EXPECT_EQ(icons(), (std::vector<std::string>{AssetReference("icons/stats/strength").ToString(),
                                                 AssetReference("icons/stats/agility").ToString()}));
    // The sword left two icons in the row. The dagger has to replace the first with the question
    // mark and drop the second.
    show("dagger");
    EXPECT_EQ(icons(), std::vector<std::string>{AssetReference("icons/glyphs/question").ToString()});
    // With neither fixed stats nor a range to roll from, the row is hidden as a whole.
    show("potion");
    EXPECT_FALSE(IsShown("Row"));
}

TEST_F(ItemPreview, ABrokenItemShowsItsMarkAndAFullBarInTheBrokenColour) {
    const auto preview = ShowWidget<ItemPreviewUIComponent>(R"(<Use from="ui/item_widgets/item_preview"/>)");
    const auto show = [&](Item item) {
        ItemPreviewCurrentState state = registries;
        state.Item = item;
        UpdateComponent(preview, state);
        StepFrame();
    };
    // Taken once and read after later updates, which works because the same preview is updated and
    // not shown anew.
    const auto& bar = *preview->Owner().FindChild("Durability/Bar/Bar")->GetComponent<Battle::SegmentedBar>();
    Item sword = Of("sword");
    // With a maximum of 4, a durability of 0.3 is 1.2 segments. That rounds up to 2, and 2 of 4
    // gives the fill of 0.5 expected below.
    sword.Durability = 0.3f;
    show(sword);
    EXPECT_TRUE(IsShown("Durability"));
    EXPECT_FALSE(IsShown("Broken"));
    EXPECT_EQ(bar.MaxSegmentsCount(), 4);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.5f) << "a partly worn segment still counts";

    sword.Durability = 0;
    show(sword);
    EXPECT_TRUE(IsShown("Broken"));
    // A broken item fills the bar completely, so the fill alone cannot tell it from a new one; the
    // colour and the mark do.
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
    EXPECT_EQ(bar.GetColor(), *Color::TryParse("#f0654e")) << "the theme's bad colour";

    // The potion is not durable. Shown right after the broken sword, it proves that both the bar
    // and the mark are taken away again.
    show(Of("potion", 2));
    EXPECT_FALSE(IsShown("Durability"));
    EXPECT_FALSE(IsShown("Broken"));
}

// The template cell names itself as its rootRect and as its infoButton, so a tap anywhere on the
// cell counts as a tap on the item.
constexpr std::string_view ClickableRow = R"(
    <ItemPreviewWithInfoContainerUIComponent name="Row" size="400 128" HorizontalGroup.spacing="8">
      <ItemPreviewWithInfoUIComponent as="template" name="Cell" size="96 96" rootRect="Cell" infoButton="Cell"
                                      itemPreviewUIComponent="Cell/Preview" with="Button Image" Image.color="#0000">
        <Use from="ui/item_widgets/item_preview" name="Preview" anchor="Stretch" size="0 0"/>
      </ItemPreviewWithInfoUIComponent>
    </ItemPreviewWithInfoContainerUIComponent>)";

TEST_F(ItemPreview, ATappedKindTellsWhichItIs) {
    const auto row = ShowWidget<ItemPreviewWithInfoContainerUIComponent>(ClickableRow);
    std::vector<State::Item> tapped;
    // The callback is given the cell and not the item, so the item is read from the cell at the
    // moment of the tap.
    const auto remember = [&](const Handle<ItemPreviewWithInfoUIComponent>& cell) {
        tapped.push_back(cell->GetItem());
    };
    UpdateComponent(
        row,
        {.Items = UI::SharedList<Item>({Of("sword"), Of("potion", 3)}), .OnClick = remember, .Preview = registries});
    StepFrame();
    const auto cells = Views<ItemPreviewWithInfoUIComponent>(*row);
    ASSERT_EQ(cells.size(), 2u);
    // The sword is of tier 2 in the registry above, which the badge writes as the Roman numeral.
    EXPECT_EQ(cells[0]->Owner().FindChild("Preview/Tier/Badge/Text")->GetComponent<Canvas::Text>()->GetText(), "II");

    Testing::Player::Tap(*cells[1]);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].Id, IdOf<Core::ItemId>("potion"));
    // The count of 3 was set for this cell, so the cell returns the very item it was given and not
    // just its kind.
    EXPECT_EQ(tapped[0].Count, 3u);

    // Compares addresses: since rootRect names the cell itself, both calls must return the same
    // object and not merely equal rectangles.
    EXPECT_EQ(&cells[0]->GetRectTransform(), &cells[0]->GetRect());

    // Changes the items alone; the callback and the registries stay as the first update set them.
    UpdateComponent(row)->Items = UI::SharedList<Item>({Of("potion", 2)});
    StepFrame();
    // The row goes from two cells to one. Views() leaves out inactive children, so it does not
    // matter here whether the spare cell is destroyed or switched off.
    EXPECT_EQ(Views<ItemPreviewWithInfoUIComponent>(*row).size(), 1u);
}

TEST_F(ItemPreview, ASlotListFollowsItsEditsOneByOne) {
    const auto list = ShowWidget<ItemSlotPreviewContainerUIComponent>(R"(
        <ItemSlotPreviewContainerUIComponent name="Row" size="400 128" HorizontalGroup.spacing="8"
                                             template="@ui/item_widgets/item_preview_with_info"/>)");
    // The same list is added to and assigned again, so the second update differs from the first by
    // one item at the end.
    UI::EquatableList<Item> items;
    items.Add(Of("sword"));
    UpdateComponent(list, {.Items = items, .Preview = registries});
    StepFrame();
    items.Add(Of("potion", 4));
    UpdateComponent(list)->Items = items;
    StepFrame();
    const auto cells = Views<ItemPreviewWithInfoUIComponent>(*list);
    ASSERT_EQ(cells.size(), 2u);
    // The potion's count of 4 in the second cell shows that the new item went behind the sword and
    // took a cell of its own.
    EXPECT_EQ(cells[1]->GetItem().Count, 4u);
}

} // namespace
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::ItemWidgets {
namespace {

// Items of the sample game as a reward row shows them.
struct SampleItemPreviews : Testing::UITest {
    // The built content stands in for the hand-written registries, so the names, tiers and icons
    // expected below come from the sample game's data and change with it.
    SampleItemPreviews() {
        Render::Screen::SetSize(1280, 360);
        Testing::DefineBuiltContent(*group);
    }

    template <class T>
    Ref<T> Registry() const {
        // Looks the type up in the fixture's group, so it depends on the content that the
        // constructor has defined there.
        return group->Cast<T>();
    }

    // Everything a preview needs apart from the item, which the row adds for each cell. The rarity
    // provider is made anew on each call from two registries that are dereferenced at once, so
    // both must be in the group by then.
    ItemPreviewCurrentState Preview() const {
        return {.LocalizationProvider = Registry<Configuration::ILocalizationProvider>(),
                .ItemRegistry = Registry<Configuration::ItemRegistry>(),
                .ItemVisualRegistry = Registry<Rules::ItemVisualRegistry>(),
                .ElementalRegistry = Registry<Rules::ElementalRegistry>(),
                .ElementalVisualRegistry = Registry<Battle::ElementalVisualRegistry>(),
                .FractionVisualRegistry = Registry<Battle::FractionVisualRegistry>(),
                .TierVisualRegistry = Registry<Battle::TierVisualRegistry>(),
                .ItemStatEnchantRegistry = Registry<Rules::ItemStatEnchantRegistry>(),
                .ItemStatsRegistry = Registry<Rules::ItemStatsRegistry>(),
                .StatVisualRegistry = Registry<Rules::StatVisualRegistry>(),
                .ItemModifierStatRegistry = Registry<Rules::ItemModifierStatRegistry>(),
                .ItemModifierElementalRegistry = Registry<Rules::ItemModifierElementalRegistry>(),
                .ItemModifierParameterRegistry = Registry<Rules::ItemModifierParameterRegistry>(),
                .ItemModifierVisualRegistry = Registry<Battle::ItemModifierVisualRegistry>(),
                .RarityProvider = MakeRef<Rules::RarityProvider>(*Registry<Configuration::RarityRegistry>(),
                                                                 *Registry<Rules::RarityVisualRegistry>()),
                .RankVisualRegistry = Registry<Rules::RankVisualRegistry>()};
    }

    // Rank counts from 0 while the shown level counts from 1, so a sword of rank 4 reads "Lv.5".
    static Item Of(std::string_view name, std::uint32_t count, std::uint16_t rank, Core::RarityType rarity) {
        return Item{.Id = IdOf<Core::ItemId>(name),
                    .Count = count,
                    .Rank = rank,
                    .Rarity = static_cast<std::uint16_t>(rarity),
                    .Durability = 1};
    }
};

TEST_F(SampleItemPreviews, ACategoryShowsItsIconAndNameAndAnUnknownOneChangesNothing) {
    const auto category = ShowWidget<ItemCategoryUIComponent>(R"(
        <ItemCategoryUIComponent size="300 48" icon="Icon" nameText="Name">
          <ContentImage name="Icon" size="40 40"/>
          <Text name="Name" size="240 40"/>
        </ItemCategoryUIComponent>)");
    const auto show = [&](Core::ItemCategoryId id) {
        UpdateComponent(category, {.CategoryId = id,
                                   .LocalizationProvider = Registry<Configuration::ILocalizationProvider>(),
                                   .CategoryVisualRegistry = Registry<Rules::ItemCategoryVisualRegistry>()});
        StepFrame();
    };
    show(Core::ItemCategoryId(1306464501));
    EXPECT_EQ(TextOf("Name"), "a blade");
    EXPECT_EQ(Get<UI::ContentImage>("Icon").Reference(), AssetReference("icons/items/iron_sword"));
    // An id without an entry must leave the widget as it was. The blade was shown first so that a
    // cleared or replaced name would be noticed.
    show(Core::ItemCategoryId(12345));
    EXPECT_EQ(TextOf("Name"), "a blade");
}

TEST_F(SampleItemPreviews, ShowTierLevelCountRankAndRarityOfEachKind) {
    const auto row = ShowWidget<ItemPreviewWithInfoContainerUIComponent>(R"(
        <ItemPreviewWithInfoContainerUIComponent name="Row" style="panel" size="1200 200" padding="36"
            template="@ui/item_widgets/item_preview_with_info" HorizontalGroup.spacing="24"
            HorizontalGroup.stretch="false"/>)");
    // The six items cover different cases side by side: a weapon with a level, an epic bow, a
    // small stack, a ring with a rank, a large stack and a legendary armour piece. The checks
    // below address them by this order, from 0 to 5.
    UpdateComponent(
        row,
        {.Items = UI::SharedList<Item>(
             {Of("ember_sword", 1, 4, Core::RarityType::Common), Of("yew_bow", 1, 0, Core::RarityType::Epic),
              Of("health_potion", 3, 0, Core::RarityType::Common), Of("ruby_ring", 1, 4, Core::RarityType::Common),
              Of("iron_ore", 24, 0, Core::RarityType::Common), Of("iron_cuirass", 1, 1, Core::RarityType::Legendary)}),
         .Preview = Preview()});
    StepFrames(2);
    Testing::Picture::Take("item_previews");

    const auto cells = Views<ItemPreviewWithInfoUIComponent>(*row);
    ASSERT_EQ(cells.size(), 6u);
    const auto text = [&](int cell, std::string_view path) {
        return cells[static_cast<std::size_t>(cell)]->Owner().FindChild(path)->GetComponent<Canvas::Text>()->GetText();
    };
    EXPECT_EQ(text(0, "Preview/Tier/Badge/Text"), "II");
    EXPECT_EQ(text(0, "Preview/Level/Text"), "Lv.5");
    EXPECT_EQ(text(2, "Preview/Count/Text"), "3");
    // The ring has rank 4 just as the sword does, but shows no level text: a ring's rank appears
    // as stars.
    EXPECT_FALSE(cells[3]->Owner().FindChild("Preview/Level/Text")->IsActiveInHierarchy());

    // A kind shows the mark of what it is, and the ring the stat that it gives, under its tier badge.
    const auto mark = [&](int cell) {
        const SceneObject& shown = *cells[static_cast<std::size_t>(cell)]->Owner().FindChild("Preview/Type/Mark/Glyph");
        // A hidden mark gives an empty reference, so it fails the comparisons below even if its
        // glyph still holds the right icon.
        return shown.IsActiveInHierarchy() ? shown.GetComponent<UI::ContentImage>()->Reference() : AssetReference();
    };
    EXPECT_EQ(mark(0), AssetReference("icons/glyphs/sword"));
    EXPECT_EQ(mark(2), AssetReference("icons/glyphs/dot")) << "a potion is of no kind with a mark of its own";
    EXPECT_EQ(mark(4), AssetReference("icons/glyphs/diamond"));
    EXPECT_EQ(mark(5), AssetReference("icons/glyphs/shield"));
    const SceneObject& ring = *cells[3]->Owner().FindChild("Preview");
    const auto stats =
        Views<ItemStatUIComponent>(*ring.FindChild("Stats/Icons")->GetComponent<ItemStatsContainerUIComponent>());
    // Has to hold before stats[0] is read; an ASSERT ends the test here, where an EXPECT would go
    // on into an empty vector.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_TRUE(stats[0]->Owner().IsActiveInHierarchy());
    EXPECT_EQ(stats[0]->Owner().FindChild("Image")->GetComponent<UI::ContentImage>()->Reference(),
              AssetReference("icons/stats/vitality"));
    // The badge and the icon are kept in named variables because each span below points at one of
    // them, with a length of 1.
    const Ref<SceneObject> badge(ring.FindChild("Tier/Badge").Get());
    const Ref<SceneObject> icon(&stats[0]->Owner());
    // The badge and the stat icon share the cell, so being active is not enough: the badge must
    // not lie over the icon either.
    EXPECT_THAT(Testing::Player::FindCoverings(std::span(&badge, 1), std::span(&icon, 1)), testing::IsEmpty());
    EXPECT_FALSE(cells[0]->Owner().FindChild("Preview/Stats/Icons")->IsActiveInHierarchy())
        << "the sword's kind gives no stats of its own";
}

// The cells of the upgrade lists (128), of the fuse's picks (104) and of the rewards (112), at both widths of a phone:
// a ring's two and three stars and a weapon's level share the top row with the tier badge, and none of them lies under
// it.
TEST_F(SampleItemPreviews, ARingsStarsAndAWeaponsLevelStayClearOfTheTierBadgeInEveryCellSize) {
    // Three cell sizes at two widths make six grids. The trace names the size and width in any
    // failure, as the checks themselves are the same in each round.
    for (const int cell : {104, 112, 128}) {
        for (const int width : {1920, 2400}) {
            SCOPED_TRACE(fmt::format("{0} px cells at {1}", cell, width));
            Render::Screen::SetSize(width, 1080);
            const auto grid = ShowWidget<ItemPreviewWithInfoContainerUIComponent>(fmt::format(R"(
                <ItemPreviewWithInfoContainerUIComponent style="panel" size="720 200" padding="24"
                    template="@ui/item_widgets/item_preview_with_info" with="GridGroup" GridGroup.cell="{0} {0}"
                    GridGroup.spacing="12 12" GridGroup.columns="4"/>)",
                                                                                              cell));
            // The rings come first, with ranks 1 and 2, and the swords after them, with ranks 0
            // and 4. The loop below relies on the rings being cells 0 and 1.
            UpdateComponent(grid, {.Items = UI::SharedList<Item>({Of("ruby_ring", 1, 1, Core::RarityType::Common),
                                                                  Of("ruby_ring", 1, 2, Core::RarityType::Common),
                                                                  Of("ember_sword", 1, 0, Core::RarityType::Common),
                                                                  Of("ember_sword", 1, 4, Core::RarityType::Common)}),
                                   .Preview = Preview()});
            StepFrames(2);
            const auto cells = Views<ItemPreviewWithInfoUIComponent>(*grid);
            ASSERT_EQ(cells.size(), 4u);
            for (const int ring : {0, 1}) {
                const SceneObject& preview = *cells[static_cast<std::size_t>(ring)]->Owner().FindChild("Preview");
                const std::span<const Ref<SceneObject>> stars = preview.FindChild("Rank/Stars")->Children();
                // Counts a star if it is active and at least 10 wide on the screen, so one that
                // the layout has squeezed to a sliver is missed here. Cell 0 has rank 1 and needs
                // 2 stars, cell 1 has rank 2 and needs 3: the cell's index plus 2.
                EXPECT_EQ(std::ranges::count_if(stars,
                                                [](const Ref<SceneObject>& star) {
                                                    return star->IsActiveInHierarchy() &&
                                                           Testing::Player::ScreenRectOf(*star).Size().x >= 10;
                                                }),
                          ring + 2)
                    << "the stars of rank " << ring + 1 << " do not all show";
                const Ref<SceneObject> badge(preview.FindChild("Tier/Badge").Get());
                // A hidden badge would cover nothing and let the next check pass without proving
                // anything, so it must be seen to be active first.
                ASSERT_TRUE(badge->IsActiveInHierarchy());
                EXPECT_THAT(Testing::Player::FindCoverings(std::span(&badge, 1), stars), testing::IsEmpty());
            }
            // The loop above looks at the rings; the level texts of the swords are checked here,
            // along with the other texts in the grid.
            EXPECT_THAT(Testing::Player::FindTextFaults(grid->Owner()), testing::IsEmpty());
            Testing::Picture::Take(fmt::format("item_previews_{0}_{1}", cell, width));
            // The next round shows another grid in the same scene without stepping a frame first,
            // so this one has to be gone at once, or the two would stand there together when the
            // next checks and picture are made.
            grid->Owner().DestroyNow();
        }
    }
}

} // namespace
} // namespace Orvane::Client::ItemWidgets
