/*
 * Shows goods pack elements, rows of them and the diary and battle pass rewards as widgets, then
 * reads the resulting objects back by path. In the element and row fixtures a helper hands new
 * data to the widget and steps a frame, after which a test looks at activity, text, handlers or
 * tooltips. Those two fixtures keep one widget for a whole test, so showing a second thing also
 * checks that the first left nothing behind. Names are looked up directly from the element data,
 * and the reward test switches objects on by hand and compares their screen rectangles.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/battle_pass/module.h"
#include "client/diary/module.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/loadout/customization_screen.h"
#include "client/tooltips/tooltip_data.h"
#include "platform/base/exception.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "support/canvas/player.h"
#include "support/goods_packs/goods_pack_widgets.h"
#include "support/player_items/test_player.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::GoodsPacks {
namespace {

using enum Rules::GoodsPackElementType;
using Rules::GoodsPackElement;
using Testing::ItemIdOf;
using Testing::ItemOf;

// Holds a single element widget that the tests refill through ShowElement. The screen size is set
// before the widget is shown, so its first layout already works with 1920 by 1080.
struct GoodsPackElementWidget : Testing::GoodsPackWidgetTest {
    GoodsPackElementWidget() {
        Render::Screen::SetSize(1920, 1080);
        element = ShowWidget<GoodsPackElementUIComponent>(R"(<Use from="ui/goods_packs/element"/>)");
    }

    // Hands over a complete set of properties, with a fresh click handler and a new call to
    // Snapshots(), so a state change dispatched beforehand can reach the widget. Fields of the
    // element that a test does not name keep their defaults. The frame step comes last because the
    // tests read the objects right after this returns.
    void ShowElement(const GoodsPackElement& shown) {
        UpdateComponent(element, {.Element = shown,
                                  .OnClick = [this](const GoodsPackElementUIComponent&) { ++clicks; },
                                  .Snapshots = Snapshots(),
                                  .Context = Context});
        StepFrame();
    }

    SceneObject& Part(std::string_view path) const { return At(element->Owner(), path); }
    // Asks for activity in the hierarchy, so a part that is itself on still counts as hidden while
    // a parent is off: Item/Slots is not shown when Item is not.
    bool Shows(std::string_view path) const { return Part(path).IsActiveInHierarchy(); }
    // Reads the text whether or not it can be seen, so visibility needs its own check with Shows.
    // The path must lead to the object that carries the Text component, not to its parent.
    const std::string& TextAt(std::string_view path) const {
        return Part(path).GetComponent<Canvas::Text>()->GetText();
    }

    // The one view of the element's kind that is shown.
    std::vector<std::string> ShownViews() const {
        std::vector<std::string> shown;
        // A view missing from this list would go unnoticed when it is wrongly shown, so a new view
        // in the element's layout has to be added here too.
        for (const char* name : {"Item", "Experience", "BattlePassExperience", "Recipe", "Location", "NpcShop",
                                 "Equipment", "Class", "Premium", "Look", "Diary", "NodeTier"}) {
            if (Shows(name)) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }

    Handle<GoodsPackElementUIComponent> element;
    int clicks = 0;
};

TEST_F(GoodsPackElementWidget, ShowsTheOneViewOfEachKindAndFramesOnlyThoseThatAreCells) {
    // View is the single name that ShownViews must return, and IsFramed is expected of Background
    // and Border alike. Item and Currency share the Item view, so the thirteen cases cover twelve
    // views.
    struct Case {
        GoodsPackElement Element;
        const char* View;
        bool IsFramed;
    };
    const Case cases[] = {
        {{.Type = Item, .Item = ItemOf("sword", 1)}, "Item", true},
        {{.Type = Currency, .Item = ItemOf("gold", 30)}, "Item", true},
        {{.Type = Experience, .Experience = 40}, "Experience", true},
        {{.Type = BattlePassExperience, .BattlePassExperience = 12}, "BattlePassExperience", true},
        {{.Type = Recipe, .RecipeId = Core::RecipeId(1)}, "Recipe", false},
        {{.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("sunken_keep")}, "Location", false},
        {{.Type = NpcShop, .NpcShopId = Core::IdOf<Core::NpcShopId>("forge"), .NpcShopTier = 2}, "NpcShop", true},
        {{.Type = EquipmentUpgrade, .EquipmentUpgradeConfig = {Core::EquipmentId(ItemIdOf("helmet").Value), 3}},
         "Equipment",
         true},
        {{.Type = ClassOpen, .OpenedClass = Core::IdOf<Core::ClassId>("warden")}, "Class", true},
        {{.Type = ClassExperiencePremium, .ClassExperiencePremiumMinutes = 60}, "Premium", false},
        {{.Type = Customization, .CustomizationId = Core::IdOf<Core::UnitCustomizationId>("hood")}, "Look", true},
        {{.Type = DiaryOpen, .OpenedDiary = Core::IdOf<Core::DiaryId>("wardens_diary")}, "Diary", false},
        {{.Type = GlobalMapNodeTier,
          .GlobalMapNodeId = Core::IdOf<Core::GlobalMapNodeId>("keep"),
          .GlobalMapNodeTier = 3},
         "NodeTier",
         false},
    };
    // The cases run on the same widget in turn, so their order matters: going from
    // BattlePassExperience to Recipe the frame must go off, and from Location to NpcShop it must
    // come back.
    for (const Case& tested : cases) {
        ShowElement(tested.Element);
        // Comparing with a list of one name fails both when the expected view is hidden and when a
        // second one is still on.
        EXPECT_EQ(ShownViews(), std::vector<std::string>{tested.View}) << tested.View;
        EXPECT_EQ(Shows("Background"), tested.IsFramed) << tested.View;
        EXPECT_EQ(Shows("Border"), tested.IsFramed) << tested.View;
    }
}

TEST_F(GoodsPackElementWidget, LabelsTheSlotsOfBackpacksAndBeltsAlone) {
    ShowElement({.Type = Item, .Item = ItemOf("pack", 1)});
    EXPECT_TRUE(Shows("Item/Slots"));
    EXPECT_EQ(TextAt("Item/Slots/Text"), "12 slots");
    ShowElement({.Type = Item, .Item = ItemOf("belt", 1)});
    EXPECT_EQ(TextAt("Item/Slots/Text"), "4 slots");
    ShowElement({.Type = Item, .Item = ItemOf("sword", 1)});
    EXPECT_FALSE(Shows("Item/Slots"));
    // The pack is shown again so that the slots label is on when the gold arrives. Currency uses
    // the same Item view, so a label left on would really be visible and not be hidden by its
    // parent.
    ShowElement({.Type = Item, .Item = ItemOf("pack", 1)});
    ShowElement({.Type = Currency, .Item = ItemOf("gold", 5)});
    EXPECT_FALSE(Shows("Item/Slots")) << "a currency has no slots, whatever was shown before";
}

TEST_F(GoodsPackElementWidget, AbbreviatesExperienceAndCountsBattlePassExperienceInFull) {
    // The first entry spells out std::pair because the bare braces after it take their type from
    // it.
    for (const auto& [amount, text] : {std::pair{950, "950"}, {1500, "1.5k"}, {2000000, "2m"}}) {
        ShowElement({.Type = Experience, .Experience = amount});
        EXPECT_EQ(TextAt("Experience/Value"), text);
    }
    // The same 1500 that reads 1.5k as experience must keep its four digits here.
    ShowElement({.Type = BattlePassExperience, .BattlePassExperience = 1500});
    EXPECT_EQ(TextAt("BattlePassExperience/Value"), "1500");
}

TEST_F(GoodsPackElementWidget, DrawsANodesNextTierInItsTierColourOrItsFractionsAtHome) {
    ShowElement({.Type = GlobalMapNodeTier,
                 .GlobalMapNodeId = Core::IdOf<Core::GlobalMapNodeId>("keep"),
                 .GlobalMapNodeTier = 3});
    // The element carries the tier being reached, so 3 is drawn as III under Next and the tier
    // below it, 2, as II under Current.
    EXPECT_EQ(TextAt("NodeTier/Preview/Tiers/Next"), "III");
    EXPECT_EQ(TextAt("NodeTier/Preview/Tiers/Current"), "II");

    ShowElement({.Type = GlobalMapNodeTier,
                 .GlobalMapNodeId = Core::IdOf<Core::GlobalMapNodeId>("camp"),
                 .GlobalMapNodeTier = 1});
    // The widget showed II here a moment ago, and TextAt also reads hidden text, so the string
    // itself has to be emptied; hiding the object would not be enough.
    EXPECT_EQ(TextAt("NodeTier/Preview/Tiers/Current"), "");
}

TEST_F(GoodsPackElementWidget, ShowsTheLocationsTierOnlyWhereTiersCount) {
    ShowElement({.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("sunken_keep")});
    EXPECT_TRUE(Shows("Location/Preview/LocationTier"));
    EXPECT_EQ(TextAt("Location/Preview/LocationTier/Text"), "II");
    EXPECT_FALSE(Shows("Location/Preview/Icon/Tier")) << "the icon leaves the tier to the preview";
    // The second location follows on the same widget, so the tier badge that was just on has to be
    // switched off again.
    ShowElement({.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("lantern_camp")});
    EXPECT_FALSE(Shows("Location/Preview/LocationTier"));
}

TEST_F(GoodsPackElementWidget, ShowsAClassAsOpenedOrWithTheLevelItOpensAt) {
    const auto warden = Core::IdOf<Core::ClassId>("warden");
    // The level in the data is one lower than the one displayed: 4 is written as Lv.5.
    ShowElement({.Type = ClassOpen, .OpenedClass = warden, .OpenedClassLevel = 4});
    EXPECT_TRUE(Shows("Class/Preview/Level"));
    EXPECT_EQ(TextAt("Class/Preview/Level/Text"), "Lv.5");
    EXPECT_FALSE(Shows("Class/Preview/Opened"));
    ShowElement({.Type = ClassOpen, .OpenedClass = warden});
    EXPECT_FALSE(Shows("Class/Preview/Level"));

    // The event has to be dispatched before the element is shown again, since ShowElement collects
    // the snapshots at that point. The element is the same as in the first step, level 4 included,
    // so the change from Level to Opened comes from the state alone.
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = warden});
    ShowElement({.Type = ClassOpen, .OpenedClass = warden, .OpenedClassLevel = 4});
    EXPECT_TRUE(Shows("Class/Preview/Opened"));
    EXPECT_FALSE(Shows("Class/Preview/Level"));
}

TEST_F(GoodsPackElementWidget, HandsTheTooltipOfEachKindAndTapsOn) {
    // Shows the element before asking for the tooltip, because TooltipData() takes no argument and
    // answers for what the widget was last given.
    const auto tooltipOf = [&](const GoodsPackElement& shown) {
        ShowElement(shown);
        return element->TooltipData();
    };
    // A dynamic_cast of a null pointer gives null, so this fails for a missing tooltip as well as
    // for one of the wrong type.
    EXPECT_TRUE(
        dynamic_cast<const UI::ItemInfoTooltipData*>(tooltipOf({.Type = Currency, .Item = ItemOf("gold", 3)}).Get()));
    const auto recipe = tooltipOf({.Type = Recipe, .RecipeId = Core::RecipeId(1)});
    ASSERT_TRUE(dynamic_cast<const Tooltips::RecipeTooltipData*>(recipe.Get()));
    const auto node = tooltipOf({.Type = GlobalMapNodeTier,
                                 .GlobalMapNodeId = Core::IdOf<Core::GlobalMapNodeId>("keep"),
                                 .GlobalMapNodeTier = 3});
    // Asserted, not just expected, because the next line dereferences the tooltip and casts to a
    // reference, which would throw on another type.
    ASSERT_TRUE(dynamic_cast<const Tooltips::GlobalMapTierData*>(node.Get()));
    EXPECT_EQ(dynamic_cast<const Tooltips::GlobalMapTierData&>(*node).Tier, 3);
    EXPECT_TRUE(dynamic_cast<const Loadout::CustomizationTooltipData*>(
        tooltipOf({.Type = Customization, .CustomizationId = Core::IdOf<Core::UnitCustomizationId>("hood")}).Get()));
    EXPECT_TRUE(dynamic_cast<const Tooltips::ClassExperiencePremiumTooltipData*>(
        tooltipOf({.Type = ClassExperiencePremium}).Get()));

    // Five elements have been shown by now and each brought its own click handler. One tap must
    // still count once, so a new handler has to replace the previous one instead of joining it.
    Testing::Player::Tap(element->Owner());
    EXPECT_EQ(clicks, 1);
}

// An empty name is a valid answer: BattlePassExperience and DiaryOpen give one, and so does a
// customization with the id "unknown", while "hood" gives its name.
TEST_F(GoodsPackElementWidget, NamesEveryKindThatHasANameAndLeavesTheRestEmpty) {
    const struct {
        GoodsPackElement Element;
        const char* Name;
    } cases[] = {
        {{.Type = Item, .Item = ItemOf("sword", 1)}, "Iron sword"},
        {{.Type = Currency, .Item = ItemOf("gold", 30)}, "Gold"},
        {{.Type = Experience, .Experience = 40}, "Experience"},
        {{.Type = Recipe, .RecipeId = Core::RecipeId(1)}, "Recipe: Bread"},
        {{.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("sunken_keep")}, "The Sunken Keep"},
        {{.Type = NpcShop, .NpcShopId = Core::IdOf<Core::NpcShopId>("forge")}, "The wardens' forge"},
        {{.Type = EquipmentUpgrade, .EquipmentUpgradeConfig = {Core::EquipmentId(ItemIdOf("helmet").Value), 3}},
         "Iron helmet"},
        {{.Type = ClassOpen, .OpenedClass = Core::IdOf<Core::ClassId>("warden")}, "Warden"},
        {{.Type = ClassExperiencePremium}, "Double class experience"},
        {{.Type = BattlePassExperience, .BattlePassExperience = 5}, ""},
        {{.Type = Customization, .CustomizationId = Core::IdOf<Core::UnitCustomizationId>("hood")}, "Warden's hood"},
        {{.Type = Customization, .CustomizationId = Core::IdOf<Core::UnitCustomizationId>("unknown")}, ""},
        {{.Type = DiaryOpen, .OpenedDiary = Core::IdOf<Core::DiaryId>("wardens_diary")}, ""},
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(GoodsPackElementUtils::GetName(tested.Element, *Context), tested.Name);
    }
    // A type value that GetName does not handle throws, unlike the kinds without a name. The type
    // is written with its namespace because using enum brings in the enumerators but not the name
    // of the enum.
    EXPECT_THROW(GoodsPackElementUtils::GetName({.Type = Rules::GoodsPackElementType{3}}, *Context),
                 ArgumentOutOfRangeException);
}

// Holds one row widget. Tests put elements into a pack with Fill first and then show it by name,
// since ShowPack passes the pack's id and not its elements.
struct GoodsPacksRow : Testing::GoodsPackWidgetTest {
    GoodsPacksRow() {
        Render::Screen::SetSize(1920, 1080);
        row = ShowWidget<GoodsPacksContainerUIComponent>(R"(<Use from="ui/goods_packs/row"/>)");
    }

    // Appends stacks of bread whose sizes start at 2 and rise by one, so a cell can be recognised
    // by its count: three elements give 2, 3 and 4. A second call for the same pack would add to
    // it, not replace it.
    void Fill(std::string_view pack, int swords) {
        auto& elements = Contents[Pack(pack)];
        for (int index = 1; index <= swords; ++index) {
            elements.push_back({.Type = Item, .Item = ItemOf("bread", index + 1)});
        }
    }

    // Both handlers write to the same list, which is what lets a test see the order in which they
    // were called.
    void ShowPack(std::string_view pack) {
        UpdateComponent(
            row, {.Id = Pack(pack),
                  .OnItemClick = [this](const GoodsPackElementUIComponent&) { taps.push_back("item"); },
                  .OnGoodsPackGroupClick = [this](const GoodsPacksContainerUIComponent&) { taps.push_back("row"); },
                  .Snapshots = Snapshots(),
                  .Context = Context});
        StepFrame();
    }

    std::vector<Handle<GoodsPackElementUIComponent>> Cells() const {
        std::vector<Handle<GoodsPackElementUIComponent>> shown;
        // The search starts at Cells, and the More cell sits beside that object, so it is not
        // among the results.
        for (const auto& view : At(row->Owner(), "Cells").GetComponentsInChildren<GoodsPackElementUIComponent>()) {
            shown.push_back(view);
        }
        return shown;
    }

    // Turns the cells into their stack sizes, in the order they are found. std::stoi throws when
    // the text does not start with a number, so a cell without a count ends the test with an
    // error.
    std::vector<int> ShownCounts() const {
        std::vector<int> counts;
        for (const Handle<GoodsPackElementUIComponent>& view : Cells()) {
            counts.push_back(
                std::stoi(At(view->Owner(), "Item/Preview/Count/Text").GetComponent<Canvas::Text>()->GetText()));
        }
        return counts;
    }

    Handle<GoodsPacksContainerUIComponent> row;
    std::vector<std::string> taps;
};

TEST_F(GoodsPacksRow, CapsTheRowWithACellThatCountsWhatWasLeftOut) {
    Fill("ten", 10);
    Fill("six", 6);
    Fill("three", 3);
    ShowPack("ten");
    // Of ten elements the first five get cells and More stands for the other 10 - 5 = 5. Six
    // elements fit without it, so the sixth place goes either to an element or to More.
    EXPECT_EQ(ShownCounts(), (std::vector{2, 3, 4, 5, 6}));
    EXPECT_TRUE(IsShown("More"));
    EXPECT_EQ(At(row->Owner(), "More/Text").GetComponent<Canvas::Text>()->GetText(), "+5");
    ShowPack("six");
    EXPECT_EQ(ShownCounts(), (std::vector{2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(IsShown("More"));
    // Going from six elements to three checks that the spare cells are no longer reported.
    ShowPack("three");
    EXPECT_EQ(ShownCounts(), (std::vector{2, 3, 4}));
    // Nothing was filled in under this name, so the row must accept a pack without elements and
    // drop the three cells it had.
    ShowPack("none");
    EXPECT_TRUE(ShownCounts().empty());
}

TEST_F(GoodsPacksRow, ATapTellsTheRowFirstThenTheElement) {
    Fill("three", 3);
    ShowPack("three");
    // Taps the second cell. One tap has to reach both handlers once, the row's before the
    // element's; at() throws if the row has fewer cells than expected.
    Testing::Player::Tap(Cells().at(1)->Owner());
    EXPECT_EQ(taps, (std::vector<std::string>{"row", "item"}));
}

// The marks that a diary's or the pass's reward lays over the thing shown leave its tier badge free to read.
struct RewardMarks : Testing::GoodsPackWidgetTest {
    RewardMarks() {
        Render::Screen::SetSize(1920, 1080);
        // The test loads the diary and battle pass reward layouts, so the types of both modules
        // are registered before any of that markup is read.
        TypeRegistry::AddModule("orvane.client.diary", &Diary::RegisterDiaryTypes);
        TypeRegistry::AddModule("orvane.client.battle_pass", &BattlePass::RegisterBattlePassTypes);
    }

    // Builds the rectangle from two opposite corners, which describes an object that is not
    // rotated. Badges and marks both go through here, so they are compared in the same
    // coordinates.
    static Rect ScreenRect(const SceneObject& object) {
        const auto corners = object.GetComponent<Canvas::RectTransform>()->WorldCorners();
        return Rect::FromCorners(corners[0], corners[2]);
    }
};

TEST_F(RewardMarks, NeitherTheLockNorTheTickCoversTheTier) {
    const Handle<SceneObject> root = Show(R"(<Object size="800 400" with="RectTransform">
          <Use from="ui/diary/reward" name="DiaryReward" at="-200 0"/>
          <Use from="ui/battle_pass/reward" name="PassReward" at="200 0"/>
        </Object>)");
    // Every mark and badge at once, as laid out where each is shown.
    const auto shown = [&](std::string_view path) -> SceneObject& {
        SceneObject& found = At(*root, path);
        // An object is visible only when its parents are active too, so the walk goes from the
        // badge up to the top. For DiaryReward/Element/Equipment/Preview/Tier/Badge it switches on
        // Badge, Tier, Preview, Equipment, Element and DiaryReward, then the root and whatever is
        // above it.
        for (SceneObject* object = &found; object; object = object->Parent().Get()) {
            object->SetActive(true);
        }
        return found;
    };
    // The shop's badge is the Tier object itself, while the other two have a Badge inside Tier.
    const char* badges[] = {"Item/Preview/Tier/Badge", "Equipment/Preview/Tier/Badge", "NpcShop/Preview/Tier"};
    for (const char* reward : {"DiaryReward", "PassReward"}) {
        for (const char* path : badges) {
            shown(fmt::format("{0}/Element/{1}", reward, path));
        }
        for (const char* mark : {"Lock", "Check"}) {
            for (SceneObject* object = root->FindChild(fmt::format("{0}/{1}", reward, mark)).Get(); object;
                 object = object->Parent().Get()) {
                object->SetActive(true);
            }
        }
    }
    // Steps the frame after everything has been switched on and before any rectangle is read, so
    // that the positions come from a layout with all the badges and marks active.
    StepFrame();
    for (const char* reward : {"DiaryReward", "PassReward"}) {
        for (const char* badge : badges) {
            const Rect tier = ScreenRect(At(*root, fmt::format("{0}/Element/{1}", reward, badge)));
            // A badge without any area could pass the overlap checks below without proving
            // anything, so the test stops here if one was not laid out.
            ASSERT_FALSE(tier.IsEmpty());
            // A badge is compared with the marks of its own reward, which makes 2 rewards x 3
            // badges x 2 marks = 12 checks.
            for (const char* mark : {"Lock", "Check"}) {
                EXPECT_FALSE(ScreenRect(*root->FindChild(fmt::format("{0}/{1}", reward, mark))).Overlaps(tier))
                    << reward << "'s " << mark << " covers the tier of " << badge;
            }
        }
    }
}

} // namespace
} // namespace Orvane::Client::GoodsPacks
