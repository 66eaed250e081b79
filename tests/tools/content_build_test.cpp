/*
 * Builds content packages from small JSON sheets in a temporary folder and compares the resulting
 * lines or the exact faults. The fixture registers a made-up chest registry beside the real core
 * and localization ones, and each test writes further sheets before it builds. The later tests
 * turn to the reports on what is left unused: registries without entries, and types that nothing
 * reaches. Those reports take a list of findings and a text of reasons, and throw when the two do
 * not match.
 */
#include <gmock/gmock.h>

#include "configuration/core/module.h"
#include "configuration/localization/module.h"
#include "configuration/registry/registration.h"
#include "content_build/empty_registries.h"
#include "content_build/package_builder.h"
#include "content_build/unreached.h"
#include "core/ids/id_of_name.h"
#include "platform/base/bytes.h"
#include "platform/base/math/color.h"
#include "platform/canvas/module.h"
#include "platform/content/catalog.h"
#include "support/files/temporary_directory.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Configuration;
using Core::HashOfName;
using testing::ElementsAre;

// The fields cover the different conversions: ids by name, names as map keys, a plain number,
// texts, an asset and a colour. The order in ORVANE_FIELDS matters, as the expected JSON and the
// fault that lists the fields both follow it.
struct ChestEntry {
    Core::ItemId Key;
    OrderedMap<Core::ItemId, int> Contents;
    int Plain = 0;
    Core::ItemCategoryId Takes;
    std::vector<Core::UILocalizationId> Lines;
    AssetReference Icon;
    Color Tint;

    ORVANE_FIELDS(Key, Contents, Plain, Takes, Lines, Icon, Tint)
};

struct ChestRegistry final : ConfigRegistry<Core::MineId, ChestEntry> {};

// The item "gold" is spread over two files, its Item in one and its id 5 in the other, so a build
// has to merge them. The item "key" has no id and gets the hash of its name. The comment inside
// the JSON is deliberate and has to be accepted.
struct ContentBuilding : testing::Test {
    ContentBuilding() {
        TypeRegistry::AddModule("core", &RegisterCoreConfigurationTypes);
        TypeRegistry::AddModule("localization", &RegisterLocalizationTypes);
        // Section, entry name and package are all set here: sheets write "Chest" under chests, and
        // the result is found in the package "maze".
        TypeRegistry::AddModule(
            "chests", [](Module& module) { PackageRegistries(module, "maze").Add<ChestRegistry>("chests", "Chest"); });
        // The file may be empty, as the tests need no more than that the asset "ui/chest" is
        // known.
        Catalog::Get().AddFile("ui/chest.svg", "");
        File::Write(root / "items/a_keys.json", R"({"key": {"Item": {}}, /* code knows it */ "gold": {"Item": {}}})");
        File::Write(root / "items/b_numbers.json", R"({"gold": {"id": 5}})");
    }

    // Runs a whole build on each call and gives one line per entry, the id and then its JSON.
    std::vector<std::string> Built(const std::string& package) const {
        const PackageMap packages = BuildPackages(root.Root());
        // The tests fill just a few packages, so the 20 include those without entries. A new
        // package changes this number.
        EXPECT_EQ(packages.Count(), 20);
        std::vector<std::string> lines;
        for (const ConfigData& data : packages.At({package})) {
            lines.push_back(fmt::format("{0} {1}", data.Id.Value, AsText(data.Data)));
        }
        return lines;
    }

    Testing::TemporaryDirectory root;
};

// Follows names from four kinds of sheet into the ids that end up in the packages.
TEST_F(ContentBuilding, NamesBecomeIds) {
    File::Write(root / "itemCategories.json", R"({"keys": {"id": 3}})");
    File::Write(root / "ui_localization/chests.json",
                R"({"open": "Open", "shut": {"id": 9, "En": "Shut", "De": "Zu"}})");
    // An entry can also be a folder: the path below items gives the name "rings/Band", id.json its
    // id 11, and core/Item.json its Item.
    File::Write(root / "configs/main/items/rings/Band/id.json", "11");
    File::Write(root / "configs/main/items/rings/Band/core/Item.json", R"({"Category": "keys"})");
    // Names are replaced by what the other sheets say: "gold" becomes 5, "rings/Band" 11, "keys" 3
    // and "shut" 9. The key "8" names nothing and stays the number 8. Plain is an int, not an id,
    // so it needs the form "@items/gold" to get the 5.
    File::Write(root / "chests.json", R"({"old": {"id": 1, "Chest": {
        "Key": "gold", "Contents": {"gold": 2, "rings/Band": 1, "8": 3}, "Plain": "@items/gold", "Takes": "keys",
        "Lines": ["shut", {"En": "Locked"}, {"En": "Locked"}], "Icon": "ui/chest", "Tint": "#ff0000"}}})");

    // A text written in place has no name, so its id is the hash of its JSON without spaces. The
    // two equal texts therefore share one id, and the localization package has them once.
    const int locked = HashOfName(R"({"En":"Locked"})");
    EXPECT_THAT(Built("maze"),
                ElementsAre(fmt::format(R"(1 {{"Key":5,"Contents":{{"5":2,"11":1,"8":3}},"Plain":5,"Takes":3,)"
                                        R"("Lines":[9,{0},{0}],"Icon":"ui/chest","Tint":{{"r":1,"g":0,"b":0,"a":1}}}})",
                                        locked)));
    // ElementsAre checks the order too: the items of the sheets come first, then the one from the
    // folder.
    EXPECT_THAT(Built("core"), ElementsAre(fmt::format("{0} {{}}", HashOfName("key")), "5 {}", R"(11 {"Category":3})"));
    // A bare string counts as the English text, so "Open" comes out in the same form as a text
    // with languages.
    EXPECT_THAT(Built("localization"),
                ElementsAre(fmt::format(R"({0} {{"En":"Open"}})", HashOfName("open")), R"(9 {"En":"Shut","De":"Zu"})",
                            fmt::format(R"({0} {{"En":"Locked"}})", locked)));
}

// Each case is a whole sheet and the beginning of the fault it must cause, so the expected texts
// may break off early.
TEST_F(ContentBuilding, AFaultNamesFileEntryAndReason) {
    // The name 'old' is in the same sheet, yet Key does not find it, as an item id is looked up
    // among the items. In the case of "gold" the sheet makes a chest with the name of the
    // fixture's item, so the name is ambiguous. The last sheet is cut off, and its expected text
    // is empty: there just the file has to be named, whatever the parser says.
    const std::pair<std::string_view, std::string_view> cases[]{
        {R"({"old": {"Chest": {"Kye": 1}}})", "old, Chest: ChestEntry (of Key, Contents, "},
        {R"({"old": {"Chest": {"Plain": "many"}}})", "old, Chest: Expected a number but found a string at $.Plain"},
        {R"({"old": {"Chest": {"Plain": 1, "Plain": 2}}})", "old, Chest: The member is written twice at $.Plain"},
        {R"({"old": {"Chest": {"Key": "old"}}})", "old, Chest: There is no 'old' in items at $.Key"},
        {R"({"old": {"Chest": {"Icon": "ui/box"}}})", "old, Chest: There is no asset 'ui/box' at $.Icon"},
        {R"({"old": {"Chest": {"Tint": "#red"}}})", "old, Chest: '#red' is not a colour"},
        {R"({"old": {"Chest": {"Lines": [{"English": "Hi"}]}}})", R"({"English":"Hi"}, UILocalizedString: )"},
        {R"({"old": {"Chest": null}})", "old, Chest: An entry cannot be null"},
        {R"({"old": {"Box": {}}})", "old, Box: No registry takes this entry; those of the section 'chests' are: Chest"},
        {R"({"old": {"Chest": {}}, "old": {"Chest": {}}})", "old, Chest: It is also in "},
        {R"({"old": {"id": 1}, "new": {"id": 1}})", "new, id: Its id 1 is also that of 'old'"},
        {R"({"gold": {"Chest": {"Takes": "gold"}}})", "gold, Chest: Several sections have a 'gold'"},
        {R"({"old": )", ""},
    };
    const Path file = root / "chests.json";
    for (const auto& [sheet, fault] : cases) {
        // The same file is overwritten in each round, so no fault of an earlier case is left in
        // the next build.
        File::Write(file, sheet);
        EXPECT_THAT([&] { BuildPackages(root.Root()); },
                    testing::ThrowsMessage<ContentFaultsException>(
                        testing::StartsWith(fmt::format("{0}: {1}", file.string(), fault))));
    }
}

// The languages are an extra argument of the build. The other tests leave it out, which is why
// their texts in English alone pass.
TEST_F(ContentBuilding, EachTextIsWrittenInEveryLanguageAsked) {
    const Path file = root / "ui_localization/chests.json";
    // Three situations are set apart: an empty "Jpn" counts as missing just like an absent one in
    // "shut", while "quiet", which is empty as a whole, is left alone.
    File::Write(file,
                R"({"open": {"En": "Open", "De": "Auf", "Jpn": ""}, "quiet": "", "shut": {"En": "Shut", "De": "Zu"}})");
    File::Write(root / "chests.json", R"({"old": {"Chest": {"Lines": [{"En": "Locked", "Jpn": "施錠"}]}}})");
    const Locale languages[]{Locale::EN, Locale::DE, Locale::JPN};
    // StrEq compares the whole message, so one exception has to carry all three faults, one to a
    // line, and no fault for "quiet".
    EXPECT_THAT([&] { BuildPackages(root.Root(), languages); },
                testing::ThrowsMessage<ContentFaultsException>(testing::StrEq(fmt::format(
                    "{0}: open, UILocalizedString: It has no text in 日本語 (JPN)\n"
                    "{0}: shut, UILocalizedString: It has no text in 日本語 (JPN)\n"
                    "{1}: {{\"En\":\"Locked\",\"Jpn\":\"施錠\"}}, UILocalizedString: It has no text in Deutsch (DE)",
                    file.string(), (root / "chests.json").string()))));

    // With the gaps filled the same build passes, though "quiet" is still empty.
    File::Write(file, R"({"open": {"En": "Open", "De": "Auf", "Jpn": "開く"}, "quiet": ""})");
    File::Write(root / "chests.json",
                R"({"old": {"Chest": {"Lines": [{"En": "Locked", "De": "Zu", "Jpn": "施錠"}]}}})");
    EXPECT_NO_THROW(BuildPackages(root.Root(), languages));
}

TEST_F(ContentBuilding, TheEmptyRegistriesAreListedWithTheirReasons) {
    // No chests are written in this test, so their registry is empty, while the fixture's items
    // fill items/Item.
    const PackageMap packages = BuildPackages(root.Root());
    std::vector<EmptyRegistry> empty = EmptyRegistries(packages);
    EXPECT_TRUE(std::ranges::any_of(empty, [](const EmptyRegistry& registry) {
        return registry.Key == "chests/Chest" && registry.Package == "maze";
    }));
    EXPECT_FALSE(
        std::ranges::any_of(empty, [](const EmptyRegistry& registry) { return registry.Key == "items/Item"; }));

    // From here on a list made by hand replaces the real one, so the texts do not depend on which
    // registries exist.
    empty = {{"chests/Chest", "maze"}, {"chests/Lid", "maze"}};
    // The comment line and the blank line are skipped, and the spaces around a key are dropped, as
    // the indented line for chests/Lid shows.
    EXPECT_EQ(
        DescribeEmptyRegistries(empty, "# why\n\nchests/Chest: no tower has a chest\n  chests/Lid : nor a lid\n"),
        "2 registries have no entry:\n  chests/Chest (maze): no tower has a chest\n  chests/Lid (maze): nor a lid\n");
    EXPECT_EQ(DescribeEmptyRegistries({}, ""), "");
    // The list only shrinks: a registry without a reason, a reason for one that has entries, and a reason that
    // something is not built, which nothing would tell once it is, each fail with its name.
    EXPECT_THAT([&] { DescribeEmptyRegistries(empty, "chests/Chest: the maze is not built\nitems/Item: keys\n"); },
                testing::ThrowsMessage<FormatException>(
                    testing::AllOf(testing::HasSubstr("chests/Lid (maze) has no entry, and no reason why"),
                                   testing::HasSubstr("items/Item has a reason, but has entries now or is not known"),
                                   testing::HasSubstr("chests/Chest says that something is not built"))));
    // Faults in the reasons themselves are told by their line, counted from 1.
    EXPECT_THAT([&] { DescribeEmptyRegistries(empty, "chests/Chest\n"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("Line 1 gives no reason")));
    EXPECT_THAT([&] { DescribeEmptyRegistries(empty, "chests/Chest: a\nchests/Chest: b"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("Line 2 gives a second reason")));
}

TEST(ContentBuildUnreached, EachUnreachedTypeHasItsReasonAndTheListOnlyShrinks) {
    // The keys contain "::" themselves, so a key in the reasons cannot simply end at the first
    // colon.
    const std::vector<Unreached> unreached{{"component/Battle::VFXPool", "orvane.battle.render.vfx"},
                                           {"component/UI::Slider", "orvane.ui"}};
    const std::string reasons =
        "# why\ncomponent/Battle::VFXPool: no effect uses it\ncomponent/UI::Slider: no screen\n";
    // With a reason for each type the report is just the number, not a list as for the registries.
    EXPECT_EQ(DescribeUnreached(unreached, reasons),
              "2 registered types are reached by nothing, each with its reason\n");
    EXPECT_EQ(DescribeUnreached({}, ""), "");
    // The type is not among the unreached, which would normally make its reason a fault. The words
    // "by chance:" at the start of the reason excuse it.
    EXPECT_EQ(DescribeUnreached({}, "component/Gone: by chance: a road may pass it\n"), "")
        << "one that some runs reach and others do not may stay listed either way";

    // Both directions fail in one message: a type without a reason, and a reason without a type.
    EXPECT_THAT([&] { DescribeUnreached(unreached, "component/UI::Slider: no screen\ncomponent/Gone: was once\n"); },
                testing::ThrowsMessage<FormatException>(testing::AllOf(
                    testing::HasSubstr("component/Battle::VFXPool (orvane.battle.render.vfx) is reached by nothing, "
                                       "and no reason why"),
                    testing::HasSubstr("component/Gone has a reason, but is reached now or not known"))));
    EXPECT_THAT([&] { DescribeUnreached(unreached, "component/Battle::VFXPool\n"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("Line 1 gives no reason")));

    // The reasons of systems and screens are left to the check that finds those; a kind that nothing looks for fails.
    const std::string mixed = reasons + "system/RoamingSystem: no unit roams\nscreen/Shop: no button opens it\n";
    EXPECT_EQ(DescribeUnreached(unreached, mixed), "2 registered types are reached by nothing, each with its reason\n");
    // The last argument chooses the kinds to check. Here the component reasons are passed over, so
    // the count of 2 is the system and the screen.
    EXPECT_EQ(DescribeUnreached({{"system/RoamingSystem", "SimulationGroup"}, {"screen/Shop", "ScreenType"}}, mixed,
                                {"system", "screen"}),
              "2 registered types are reached by nothing, each with its reason\n");
    // Nothing is unreached now, so both chosen reasons are out of date. The components' reasons
    // would be too, but their kind was not asked for and must not be mentioned.
    EXPECT_THAT([&] { DescribeUnreached({}, mixed, {"system", "screen"}); },
                testing::ThrowsMessage<FormatException>(testing::AllOf(
                    testing::HasSubstr("system/RoamingSystem has a reason, but is reached now or not known"),
                    testing::HasSubstr("screen/Shop has a reason, but is reached now or not known"),
                    testing::Not(testing::HasSubstr("component/")))));
    EXPECT_THAT([&] { DescribeUnreached(unreached, reasons + "widget/Slider: no screen\n"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr(
                    "widget/Slider is of no kind that is looked for: component/, system/ or screen/")));
}

TEST_F(ContentBuilding, WhatNoBlueprintOrScenePlacesIsUnreached) {
    // The canvas types must be registered, as the search goes through registered components.
    TypeRegistry::AddModule("canvas", &Canvas::RegisterCanvasTypes);
    // The types are placed in different ways: Image and Text as elements of a blueprint, one
    // inside the other, and Button by the "with" attribute of an object in a scene.
    Catalog::Get().AddFile("ui/panel.blueprint", R"(<Image name="Panel"><Text name="Label"/></Image>)");
    Catalog::Get().AddFile("scenes/town.scene", R"(<Scene name="Town"><Object with="Button"/></Scene>)");
    std::vector<std::string> keys;
    for (const Unreached& entry : UnreachedComponents()) {
        keys.push_back(entry.Key);
    }
    EXPECT_THAT(keys, testing::Not(testing::Contains(testing::AnyOf("component/Canvas::Image", "component/Canvas::Text",
                                                                    "component/Canvas::Button"))));
    // ScrollView is placed nowhere, so it has to be listed. Without this check an empty list would
    // pass the test.
    EXPECT_THAT(keys, testing::Contains("component/Canvas::ScrollView"));
}

} // namespace
} // namespace Orvane::ContentBuild
