/*
 * Checks the interface theme and the icons in the asset folder, partly by reading markup and
 * partly by drawing it. One test parses the theme, blueprints and scenes as text and needs no
 * canvas; the others use a fixture that mounts the built assets, show markup on a canvas and take
 * pictures of it. Icon names come from walking the folder, so a new icon is covered without
 * touching the code.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "platform/base/types/registry.h"
#include "platform/content/markup/styles.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/render/picture.h"
#include "ui/module.h"

namespace Orvane::Testing {
namespace {

// Relative, so the tests that walk the folder depend on the working directory they are started
// from.
const std::filesystem::path Assets = "content/assets";

std::vector<std::string> IconsIn(const std::string& folder) {
    std::vector<std::string> icons;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets / folder)) {
        if (file.is_regular_file()) {
            // Turns a file path into the name a sprite attribute uses: the fireball file under
            // content/assets/icons/skills becomes icons/skills/fireball, whatever its extension.
            icons.push_back(file.path().lexically_relative(Assets).replace_extension());
        }
    }
    // Directory iteration has no guaranteed order; sorting keeps the grid the same from run to
    // run.
    std::ranges::sort(icons);
    return icons;
}

struct Theme : CanvasTest {
    Theme() {
        // The theme's buttons click: their sound comes with the interface's common widgets.
        TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
        MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
    }
};

// The objects of `element` that are stretched across their parent and take a size from a style, which then adds to the
// parent's: a round button of the HUD drew at twice its place.
void FindStretchedAndStyledToASize(const Markup::Element& element, const Markup::Styles& styles,
                                   std::vector<std::string>& found) {
    const Markup::Attribute* anchor = element.Find("anchor");
    const Markup::Attribute* style = element.Find("style");
    // A size or margin written on the element itself excuses it, as only what the style brings in
    // is sought here.
    if (anchor && anchor->Text == "Stretch" && style && !element.Find("size") && !element.Find("margin")) {
        // The style is applied to a bare copy that carries nothing but the tag and the style
        // attribute, so a size found on it afterwards can only have come from the styles.
        Markup::Element styled{.Tag = element.Tag, .Attributes = {*style}};
        styles.Apply(styled);
        if (const Markup::Attribute* size = styled.Find("size")) {
            found.push_back(fmt::format("{0}: {1} style=\"{2}\" gives it the size {3}", element.Where.ToString(),
                                        element.Tag, style->Text, size->Text));
        }
    }
    // Children are visited whether or not their parent was reported, so one pass finds nested
    // cases too.
    for (const Markup::Element& child : element.Children) {
        FindStretchedAndStyledToASize(child, styles, found);
    }
}

TEST(ThemeStyles, AnObjectStretchedAcrossItsParentTakesNoSizeFromItsStyle) {
    // The theme is collected once, before the walk, because the styles of each file below are
    // built on it.
    Markup::Element theme = Markup::Parse("theme.styles", File::Read(Assets / "ui/theme.styles"));
    Markup::Styles shared;
    shared.Collect(theme);
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets)) {
        if (file.path().extension() != ".blueprint" && file.path().extension() != ".scene") {
            continue;
        }
        Markup::Element root = Markup::Parse(file.path().string(), File::Read(file.path()));
        // Holds a pointer to the shared styles, which must therefore outlive it. A new one for
        // each file keeps the styles of one blueprint from leaking into the next.
        Markup::Styles own(&shared);
        own.Collect(root);
        FindStretchedAndStyledToASize(root, own, found);
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(Theme, EveryIconFillsItsPlace) {
    const std::vector<std::string> icons = IconsIn("icons");
    std::string cells;
    for (const std::string& icon : icons) {
        // The sprite path doubles as the object's name, which is how the rectangle of each icon is
        // found again after drawing.
        cells += fmt::format(R"(<Image name="{0}" style="icon" sprite="{0}"/>)", icon);
    }
    Show(fmt::format(R"(<GridGroup Image.color="#35324d" cell="72 72" spacing="14 14" padding="20">{0}</GridGroup>)",
                     cells));

    const Picture picture = Picture::Take("content/icons");
    // This point lies within the group's padding of 20, where no cell reaches, so it gives the
    // plain background that icons are compared with.
    const Color background = picture.At({2, 2});
    for (const std::string& icon : icons) {
        const auto isDrawn = [&](const Color& color) { return !AreNear(color, background); };
        // A cell of 72 by 72 has an area of 5184, so at one pixel to the unit 300 is about 6
        // percent of it: enough to tell a drawn icon from a blank one, not a measure of full
        // coverage.
        EXPECT_GT(picture.Count(isDrawn, ScreenRectOf(icon)), 300) << icon;
    }
}

TEST_F(Theme, ComposesAScreenWithoutSpillingText) {
    // One screen brings together many styles and their states: four rarities beside empty slots, a
    // selected tab beside plain ones, a toggle on and one off. The bar's amount of 0.6 matches the
    // caption's 60 of 100. The close button is ignored by the layout, so it takes no row in the
    // dialog's vertical group. Sprites are named by fixed paths here, so renaming one of those
    // icons means changing this markup too.
    const auto screen = Show(R"(
<Image style="backdrop">
  <Image sprite="ui/theme/emblem" anchor="TopLeft" size="260 260" at="220 -60"/>
  <Text style="display" anchor="TopLeft" size="620 150" at="40 -320">ORVANE</Text>
  <Image sprite="ui/theme/stick_base" anchor="BottomLeft" size="300 300" at="80 80">
    <Image sprite="ui/theme/stick_knob" size="140 140" at="30 20"/>
  </Image>
  <Button style="roundButton" anchor="BottomLeft" size="180 180" at="440 80">
    <Image style="icon" sprite="icons/skills/fireball" margin="12"/>
    <Image style="cooldown" amount="0.3" margin="12"/>
  </Button>
  <VerticalGroup style="dialog" anchor="Right" size="1120 0" at="-80 0">
    <Text style="title">Spoils of the crypt</Text>
    <Image style="divider"/>
    <HorizontalGroup size="0 72" spacing="$tight" equal="true">
      <Button style="selectedTab"><Text style="label" align="Center">Gear</Text></Button>
      <Button style="tab"><Text style="label" align="Center" color="$muted">Stores</Text></Button>
      <Button style="tab"><Text style="label" align="Center" color="$muted">Relics</Text></Button>
    </HorizontalGroup>
    <HorizontalGroup size="0 128" spacing="$gap" align="Center">
      <Image style="slot"><Image style="rarity" color="$common"/><Image style="icon" sprite="icons/items/health_potion" margin="14"/><Text style="count">12</Text></Image>
      <Image style="slot"><Image style="rarity" color="$rare"/><Image style="icon" sprite="icons/items/iron_helm" margin="14"/></Image>
      <Image style="slot"><Image style="rarity" color="$epic"/><Image style="icon" sprite="icons/items/dusk_staff" margin="14"/><Image style="selection"/></Image>
      <Image style="slot"><Image style="rarity" color="$legendary"/><Image style="icon" sprite="icons/items/ember_sword" margin="14"/></Image>
      <Image style="slot" repeat="3"/>
    </HorizontalGroup>
    <VerticalGroup style="card" padding="24 16" spacing="$tight">
      <Text style="heading">Dusk staff</Text>
      <Text style="body">Cut from a tree that never saw noon.</Text>
      <Text style="caption">Durability 60 of 100</Text>
      <Image style="barTrack" size="0 28"><Image style="barFill" color="$health" amount="0.6"/></Image>
    </VerticalGroup>
    <HorizontalGroup spacing="$gap" align="Center" stretch="false">
      <Use from="ui/controls/input_field" size="330 88" text="Maren"/>
      <Use from="ui/controls/slider" size="360 64" value="0.7"/>
      <Use from="ui/controls/toggle" isOn="true"/>
      <Use from="ui/controls/toggle"/>
    </HorizontalGroup>
    <HorizontalGroup size="0 96" spacing="$gap">
      <Button style="button" size="240 96"><Text style="buttonText">Back</Text></Button>
      <Button style="dangerButton" size="240 96"><Text style="buttonText">Discard</Text></Button>
      <Button style="confirmButton" size="240 96"><Text style="buttonText">Repair</Text></Button>
      <Button style="primaryButton" size="240 96"><Text style="primaryButtonText">Equip</Text></Button>
    </HorizontalGroup>
    <Use from="ui/controls/close_button" LayoutElement.ignored="true"/>
  </VerticalGroup>
</Image>)");
    // The picture is not compared with anything here; the verdict rests on the text check alone,
    // which inspects the objects of the shown screen.
    Picture::Take("content/theme");
    EXPECT_THAT(Player::FindTextFaults(*screen), testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Testing
