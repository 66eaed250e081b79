/*
 * Draws canvases, takes pictures of the screen and checks them by the colour at chosen points or
 * by the number of pixels near a colour. The fixture puts a few SVG pictures into the catalog,
 * which the markup then names as sprites and textures. The tests go from images, masks and effects
 * over text, drawing order and custom graphics to canvases that stand in the world among boxes.
 * Some also count draw calls or mesh builds, where the picture alone would not show the wasted
 * work.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/content/catalog.h"
#include "platform/render/screen.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Canvas {
namespace {

using Testing::IsNearColor;
using Testing::Picture;

class CanvasPictures : public Testing::CanvasTest {
protected:
    CanvasPictures() {
        // The colours and shapes here are what the tests look for later: the dark fill of the
        // panel, the yellow of the coin, and a flag that is red above and blue below.
        AddPicture(
            "panel", "data-border='12'",
            "<rect x='1' y='1' width='62' height='62' rx='10' fill='#2a3048' stroke='#c8a050' stroke-width='2'/>");
        AddPicture("disc", "", "<circle cx='32' cy='32' r='31' fill='#fff'/>");
        AddPicture("coin", "", "<circle cx='32' cy='32' r='28' fill='#fc3' stroke='#a60' stroke-width='6'/>");
        AddPicture("flag", "",
                   "<rect width='64' height='32' fill='#f00'/><rect y='32' width='64' height='32' fill='#00f'/>");
    }

    static void AddPicture(std::string_view name, std::string_view attributes, std::string_view shapes) {
        // The file is added with its extension, while the markup asks for it without, as in
        // ui/panel.
        Catalog::Get().AddFile(
            fmt::format("ui/{0}.svg", name),
            fmt::format("<svg width='64' height='64' data-scale='2' {0}>{1}</svg>", attributes, shapes));
    }

    Color At(const Picture& picture, std::string_view name, float x = 0.5f, float y = 0.5f) const {
        // The point is given in fractions of the rectangle from its lower left corner, so y 0.9
        // lies near the top.
        return picture.At(ScreenRectOf(name).PointAt({x, y}));
    }
};

TEST_F(CanvasPictures, ImagesMasksAndEffects) {
    // Six columns take 6 * 180 + 5 * 24 = 1200 of the 1280 pixels, so each cell keeps its full 180
    // by 150 on the screen. The black ground makes whatever is cut away or transparent show as
    // black.
    Show(R"(<GridGroup Image.color="black" cell="180 150" spacing="24" align="Center" columns="6">
              <Image name="Sliced" sprite="ui/panel"/>
              <Image name="Upright" sprite="ui/flag"/>
              <Image name="Contained" sprite="ui/disc" fit="Contain" color="#0f0"/>
              <Image name="Covering" sprite="ui/coin" fit="Cover"/>
              <Image name="Bar" sprite="ui/panel" fill="Rightward" amount="0.6"/>
              <Image name="Clock" sprite="ui/disc" fit="Contain" fill="Clockwise" amount="0.7"/>
              <Mask name="Box"><Image sprite="ui/flag" size="190" rotation="30"/></Mask>
              <ImageMask name="Round" Image.sprite="ui/disc"><Image sprite="ui/flag"/><Text align="Center" fontSize="70" wraps="false">Masked</Text></ImageMask>
              <CanvasGroup name="Half" alpha="0.5"><Image/></CanvasGroup>
              <Image name="Gradient" with="GraphicEffect" gradation="Downward" color1="#f00" color2="#0f0"/>
              <Image name="Gray" sprite="ui/flag" with="GraphicEffect" tone="Grayscale"/>
              <Image name="Dissolving" sprite="ui/flag" with="GraphicEffect" transition="Dissolve" rate="0.5" transitionColor="#fa0"/>
              <Image name="Shining" sprite="ui/panel" with="GraphicEffect EffectTweener" transition="Shine"/>
              <PolygonGraphic name="Chart" corners="1, 0.5, 0.8, 0.9, 0.4" color="#48f"><PolygonGraphic thickness="3"/></PolygonGraphic>
              <Image name="Glowing" color="black"/>
              <RawImage name="Raw" texture="ui/flag" uv="0 0 1 0.4"/>
              <Image name="Foreign" sprite="ui/flag"/>
            </GridGroup>)");
    // Sets the tween to a fixed moment, at which the shine crosses the middle of the panel.
    Get<EffectTweener>("Shining").SetTime(3);
    // The image itself is black, so the magenta checked below can come only from the emission.
    Get<Image>("Glowing").OwnMaterial().SetColor("_EmissionColor", Colors::Magenta);
    // This material is made from a shader other than the canvas's default, and the sprite must
    // still reach it.
    Get<Image>("Foreign").SetMaterial(MakeRef<Render::Material>("Orvane/Unlit"));
    const Picture picture = Picture::Take("canvas_images");

    // Stretched from 64 to 180, the gold edge of 2 would be over 5 pixels wide and cover this
    // point, 4 pixels in. Slicing keeps the edge narrow, so the fill shows.
    EXPECT_THAT(picture.At(ScreenRectOf("Sliced").Min() + Vector2(4, 75)), IsNearColor(Color::FromBytes(42, 48, 72)));
    EXPECT_THAT(At(picture, "Upright", 0.5f, 0.9f), IsNearColor(Colors::Red));
    // A square of 150 in a cell of 180 leaves 15 pixels free on either side; 0.05 is 9 pixels in.
    EXPECT_THAT(At(picture, "Contained", 0.05f), IsNearColor(Colors::Black));
    // An amount of 0.7 sweeps 252 degrees clockwise from the top. This point lies at about 50
    // degrees and is drawn, the next at about 310 and is not.
    EXPECT_THAT(At(picture, "Clock", 0.7f, 0.7f), IsNearColor(Colors::White));
    EXPECT_THAT(At(picture, "Clock", 0.3f, 0.7f), IsNearColor(Colors::Black));
    // The turned flag is larger than its box and would reach past the upper edge, so the two
    // points, 3 pixels inside and 3 outside, show where the mask cuts.
    EXPECT_THAT(At(picture, "Box", 0.5f, 0.98f), IsNearColor(Colors::Red));
    EXPECT_THAT(At(picture, "Box", 0.5f, 1.02f), IsNearColor(Colors::Black));
    // The disc is stretched to the cell and touches the middle of each side but not the corners.
    EXPECT_THAT(At(picture, "Round", 0.5f, 0.1f), IsNearColor(Colors::Blue));
    EXPECT_THAT(At(picture, "Round", 0.1f, 0.1f), IsNearColor(Colors::Black));
    EXPECT_THAT(At(picture, "Half"), IsNearColor(Colors::Gray));
    // A quarter of the way down from red to green.
    EXPECT_THAT(At(picture, "Gradient", 0.5f, 0.75f), IsNearColor({0.75f, 0.25f, 0}));
    EXPECT_THAT(At(picture, "Gray", 0.5f, 0.9f), IsNearColor({0.3f, 0.3f, 0.3f}));
    // The fill of the panel is dark, so only the shine can make its middle this bright.
    EXPECT_GT(Testing::Brightness(At(picture, "Shining")), 0.7f);
    EXPECT_THAT(At(picture, "Glowing"), IsNearColor(Colors::Magenta));
    // The uv rectangle takes the lower 0.4 of the flag, all of it blue, so even the top of the
    // image is blue.
    EXPECT_THAT(At(picture, "Raw", 0.5f, 0.9f), IsNearColor(Colors::Blue));
    EXPECT_THAT(At(picture, "Foreign", 0.5f, 0.1f), IsNearColor(Colors::Blue));

    const Rect dissolving = ScreenRectOf("Dissolving");
    // The flag has no black of its own: black pixels are those already dissolved. Half way there
    // are many, at rate 0 none, and at rate 1 the whole cell.
    EXPECT_GT(picture.CountNear(Colors::Black, dissolving), 2000);
    Get<GraphicEffect>("Dissolving").SetTransitionRate(0);
    EXPECT_EQ(Picture::Take().CountNear(Colors::Black, dissolving), 0);
    Get<GraphicEffect>("Dissolving").SetTransitionRate(1);
    EXPECT_EQ(Picture::Take().CountNear(Colors::Black, dissolving), 180 * 150);
}

TEST_F(CanvasPictures, TextInEveryScript) {
    // Tags of the text itself have to be hidden from the markup's parser, by an escaped opening
    // bracket or by CDATA. Some lines hold broken or crossed tags on purpose, such as a bold that
    // is still open where its colour closes.
    Show(R"(<VerticalGroup name="Page" Image.color="#3a4a60" padding="30 14" spacing="4">
              <Text fontSize="64" bold="true" color="#fd8" outline="#420" shadow="#000a">Orvane Орвейн オルヴェイン 오르베인</Text>
              <Text name="Latin">Größe, façade, ação, señor, İğne: Tiếng Việt có dấu, Đường đến Thành phố Ễ</Text>
              <Text name="Cyrillic">Съешь же ещё этих мягких французских булок, да выпей &lt;b>чаю&lt;/b>.</Text>
              <Text name="Japanese">迷宮の奥で宝箱を見つけた。「開けますか？」と尋ねる声がする。&lt;b>冒険&lt;/b>はまだ始まったばかりで、仲間たちは次の階へ進もうとしている。</Text>
              <Text name="Korean">미궁 깊은 곳에서 &lt;b>보물 상자&lt;/b>를 발견했습니다.</Text>
              <Text name="Chat">A chat line: café é 🙂👍🎉 and what no font has, 􏿽, as its sign</Text>
              <Text name="Tags" sprites="ui/coin"><![CDATA[<sprite name="coin">250 <s>400</s> <#0f0>green <b>bold</color> → ★ ≥ <lt>b>]]></Text>
              <Text><![CDATA[<line-indent=48><color=#FFB900>Effect:</color> the first line is indented]]></Text>
              <Text fontSize="12">Small print at twelve pixels: The quick brown fox jumps over the lazy dog 0123456789 迷宮の奥</Text>
              <Text fontSize="17" outline="black">Outlined at seventeen pixels: The quick brown fox jumps over the lazy dog</Text>
              <HorizontalGroup spacing="20">
                <Image sprite="ui/panel" size="220 80"><Text padding="12" minFontSize="10" align="Center">Shrinks until all of these many words have room</Text></Image>
                <Image sprite="ui/panel" size="220 80"><Text padding="12" overflow="Ellipsis">Cut off where the room ends</Text></Image>
                <Text name="Huge" fontSize="160" bold="true" outline="black" outlineWidth="0.03">Ag迷</Text>
              </HorizontalGroup>
            </VerticalGroup>)");
    const Picture picture = Picture::Take("canvas_text");

    EXPECT_THAT(Testing::Player::FindTextFaults(Named("Page")), testing::IsEmpty());
    for (const char* name : {"Latin", "Cyrillic", "Japanese", "Korean", "Chat"}) {
        EXPECT_GT(picture.CountNear(Colors::White, ScreenRectOf(name)), 500) << name;
    }
    EXPECT_GT(picture.CountNear(Colors::Green, ScreenRectOf("Tags")), 200);
    // This is the yellow of the coin, so the count proves that the sprite stands within the text.
    EXPECT_GT(picture.CountNear(Color::FromBytes(255, 204, 51), ScreenRectOf("Tags")), 200);
    EXPECT_GT(picture.CountNear(Colors::Black, ScreenRectOf("Huge")), 3000);
    // Text of every script, sprites, outlines and panels have to share one batch; whatever splits
    // it raises the count.
    EXPECT_EQ(canvas->DrawCallCount(), 1);
}

TEST_F(CanvasPictures, AFontComesFromTheContent) {
    // The test needs the Noto Serif font in this directory of the machine it runs on.
    Catalog::Get().Mount("/usr/share/fonts/truetype");
    Catalog::Get().AddFile("ui/title.asset", "<Font regular='noto/NotoSerif-Regular.ttf'/>");
    Show("<Image><Text name='Serif' font='ui/title'>III</Text><Text name='Sans'>III</Text></Image>");
    EXPECT_GT(Get<Text>("Serif").PreferredWidth(), Get<Text>("Sans").PreferredWidth());
}

TEST_F(CanvasPictures, TextIsCrispAtAnyScaleAndRevealsItsPages) {
    // The box is 13 high at font size 10 and so holds one line: the first page is II, the second
    // III. At scale 20 a glyph merely enlarged would have wide soft edges.
    Show(
        R"(<Image color="black"><Text name="Words" size="60 13" scale="20" fontSize="10" overflow="Pages">II&#10;III</Text></Image>)");
    Text& text = Get<Text>("Words");
    const auto ink = [] { return Picture::Take().CountNear(Colors::White); };
    const Picture picture = Picture::Take();
    // The first page shows two equal letters, which makes half of its white the measure for the
    // counts below.
    const int oneLetter = picture.CountNear(Colors::White) / 2;
    // What is neither white nor black is the soft edge of the letters.
    const int blurred = 1280 * 720 - 2 * oneLetter - picture.CountNear(Colors::Black);
    EXPECT_LT(blurred, oneLetter / 3);

    text.SetPage(2);
    EXPECT_NEAR(ink(), 3 * oneLetter, oneLetter / 4.0);
    // The limit counts from the start of the whole text, not of the page, so one more than the
    // page's first index leaves a single letter.
    text.SetVisibleCharacters(text.CharactersOnPage(2).First + 1);
    EXPECT_NEAR(ink(), oneLetter, oneLetter / 4.0);
}

TEST_F(CanvasPictures, OrderAndSwitchesDecideWhatIsInFront) {
    // All three images fill the screen, so the colour in its centre names the one in front. Lifted
    // comes first among its siblings and would lie at the back but for the order of its own
    // canvas.
    Show(R"(<RectTransform>
              <Image name="Lifted" color="#00f" UICanvas.order="1"/><Image name="First" color="#f00"/><Image color="#0f0"/>
            </RectTransform>)");
    const auto center = [] { return Picture::Take().At({640, 360}); };
    EXPECT_THAT(center(), IsNearColor(Colors::Blue));
    // Without its canvas Lifted no longer stands out, and the last sibling is in front.
    Get<UICanvas>("Lifted").SetEnabled(false);
    EXPECT_THAT(center(), IsNearColor(Colors::Green));
    Named("First").MoveToLastSibling();
    EXPECT_THAT(center(), IsNearColor(Colors::Red));
    Get<Image>("First").FadeAlpha(0, 1);
    // Half of the fade has passed, so red at alpha 0.5 lies over the green: (0.5, 0.5, 0).
    StepSeconds(0.5);
    EXPECT_THAT(center(), IsNearColor({0.5f, 0.5f, 0}));
}

class Ring final : public Graphic {
    void BuildMesh(CanvasMesh& mesh) override {
        for (Vertex& vertex : mesh.AddQuad(GetRect().LocalRect(), GetColor())) {
            // Channels are counted from 0 here and from 1 in the shader, so this one arrives there
            // as channel3.
            vertex.Channels[2] = Colors::Cyan.ToVector();
        }
    }
};

TEST_F(CanvasPictures, AGraphicOfOnesOwnReadsItsChannelsInItsShader) {
    // The shader shows the graphic's colour within 0.25 of the centre and the channel outside, so
    // one quad proves that both arrive.
    const auto shader =
        CanvasShader::Define("Ring", "vec4 Shade() { return length(uv - 0.5) < 0.25 ? color : channel3; }");
    Show("<RectTransform name='Ring' size='200'/>")
        ->AddComponent<Ring>()
        ->SetMaterial(MakeRef<Render::Material>(shader));
    const Picture picture = Picture::Take();

    EXPECT_THAT(At(picture, "Ring"), IsNearColor(Colors::White));
    // At x 0.1 the distance from the centre is 0.4, beyond the disc.
    EXPECT_THAT(At(picture, "Ring", 0.1f), IsNearColor(Colors::Cyan));
}

// Counts the meshes that it builds.
class CountedQuad final : public Graphic {
public:
    int Builds = 0;

private:
    void BuildMesh(CanvasMesh& mesh) override {
        // Goes up once for each mesh, so an unchanged count means that the earlier mesh was used
        // again.
        ++Builds;
        mesh.AddQuad(GetRect().LocalRect(), GetColor());
    }
};

TEST_F(CanvasPictures, AHiddenPartPreparedAheadIsShownWithTheLayoutAndMeshesItWasGiven) {
    Show(R"(<CanvasGroup name="Panel" alpha="0" anchor="BottomLeft" size="400 300">
              <VerticalGroup name="Rows" anchor="BottomLeft" size="400 300" align="Top">
                <Image name="First" size="400 50" color="#f00"/>
                <RectTransform name="Counted" size="400 80"/>
              </VerticalGroup>
            </CanvasGroup>)");
    auto& counted = *Named("Counted").AddComponent<CountedQuad>();
    counted.SetColor(Colors::Blue);
    Picture::Take();
    EXPECT_EQ(counted.Builds, 0) << "a group at alpha 0 draws nothing";
    const Rect before = ScreenRectOf("Counted");
    // First grows by 70, which pushes Counted down in the group. The change is made while the
    // panel is still hidden, so the layout is stale when the preparation begins.
    Get<RectTransform>("First").SetSize({400, 120});

    // Has to bring the layout up to date and build the mesh although the alpha is still 0; a plain
    // frame built none.
    PrepareDrawing(Named("Panel"));
    const Rect prepared = ScreenRectOf("Counted");
    EXPECT_NE(prepared, before);
    EXPECT_EQ(counted.Builds, 1);

    // Only the alpha changes here, which must not make the layout or the mesh stale.
    Get<CanvasGroup>("Panel").SetAlpha(1);
    const Picture picture = Picture::Take();
    EXPECT_EQ(ScreenRectOf("Counted"), prepared);
    EXPECT_EQ(counted.Builds, 1) << "the frame that shows it builds nothing again";
    EXPECT_THAT(At(picture, "Counted"), IsNearColor(Colors::Blue));
    EXPECT_THAT(At(picture, "First"), IsNearColor(Colors::Red));
}

TEST_F(CanvasPictures, TextAndCanvasesStandInTheWorld) {
    Testing::AddCamera({0, 0, -10}, {0, 0, 0});
    // The camera looks along z from -10, so the box at -1 stands nearer than the canvas and must
    // cover a part of it.
    Testing::AddBox({2, 0, -1}, {1, 1, 0.1f}, Colors::White, Testing::PlainMaterial(Colors::Blue));
    ShowAlone("<WorldText position='-3 2 0' fontSize='1' color='#ff0' outline='black'>+1250</WorldText>");
    // At scale 0.01 the 400 by 60 of the canvas become 4 by 0.6 units in the world, reaching
    // behind the box at x 2.
    ShowAlone(R"(<UICanvas space="World" position="1 0 0" scale="0.01" size="400 60" rotation="0 20 0">
                   <Image color="#f00"/><Text padding="10 0">Goblin</Text>
                 </UICanvas>)");
    const Picture picture = Picture::Take("canvas_world");

    // The number is looked for on the screen, in a square of 200 pixels around the point where its
    // position is projected.
    const Vector2 number(Render::Camera::Main()->WorldToScreen({-3, 2, 0}));
    EXPECT_GT(picture.CountNear(Colors::Yellow, Rect::FromCorners(number - 100.0f, number + 100.0f)), 1000);
    EXPECT_THAT(picture.AtWorld({1, 0, 0}), IsNearColor(Colors::Red));
    EXPECT_THAT(picture.AtWorld({2, 0, -1}), IsNearColor(Colors::Blue));
}

TEST_F(CanvasPictures, ACanvasInTheWorldIsHiddenByWhatStandsBeforeItUnlessItIsDrawnOverTheScenery) {
    Testing::AddCamera({0, 0, -10}, {0, 0, 0});
    // The wall is 6 wide and stands nearer to the camera than both canvases, so it lies in front
    // of each of them.
    Testing::AddBox({0, 0, -2}, {6, 1, 0.1f}, Colors::White, Testing::PlainMaterial(Colors::Blue));
    ShowAlone(
        R"(<UICanvas space="World" position="-1.5 0 0" scale="0.01" size="100 100"><Image color="#f00"/></UICanvas>)");
    ShowAlone(R"(<UICanvas space="World" overScenery="true" position="1.5 0 0" scale="0.01" size="100 100">
                   <Image color="#f00"/>
                 </UICanvas>)");
    const Picture picture = Picture::Take("canvas_world_over_scenery");

    EXPECT_THAT(picture.AtWorld({-1.5f, 0, 0}), IsNearColor(Colors::Blue)) << "a sign behind a wall";
    EXPECT_THAT(picture.AtWorld({1.5f, 0, 0}), IsNearColor(Colors::Red)) << "a bar over a unit behind a gate";
}

// A bar over a unit, a floating number farther back, the scenery in front of both and the HUD over the left half.
TEST_F(CanvasPictures, WhatFloatsOverUnitsIsOverTheSceneryInItsOrderAndUnderTheScreen) {
    Testing::AddCamera({0, 0, -10}, {0, 0, 0});
    Testing::AddBox({0, 0, -2}, {6, 1, 0.1f}, Colors::White, Testing::PlainMaterial(Colors::Blue));
    ShowAlone(
        R"(<UICanvas space="World" overScenery="true" scale="0.01" size="100 100"><Image color="#f00"/></UICanvas>)");
    // Seen from the camera, this canvas at z 2 covers x 0.42 to 1.25 of the plane at z 0, and the
    // first covers -0.5 to 0.5. They overlap at 0.46, where the higher order must win over the
    // smaller distance.
    ShowAlone(R"(<UICanvas space="World" overScenery="true" order="2" position="1 0 2" scale="0.01" size="100 100">
                   <Image color="#0f0"/>
                 </UICanvas>)");
    // The left half of the screen is x below 0 in the world, since the camera looks at the origin.
    Show(R"(<Image color="#0ff" anchor="LeftEdge" size="640 0"/>)");
    const Picture picture = Picture::Take("canvas_world_between_scenery_and_screen");

    EXPECT_THAT(picture.AtWorld({0.2f, 0, 0}), IsNearColor(Colors::Red)) << "the bar over the wall";
    EXPECT_THAT(picture.AtWorld({0.46f, 0, 0}), IsNearColor(Colors::Green)) << "the number over the nearer bar";
    EXPECT_THAT(picture.AtWorld({1, 0, 0}), IsNearColor(Colors::Green)) << "the number over the wall";
    EXPECT_THAT(picture.AtWorld({-0.3f, 0, 0}), IsNearColor(Colors::Cyan)) << "the HUD over the bar";
    EXPECT_THAT(picture.AtWorld({2.5f, 0, 0}), IsNearColor(Colors::Blue));
}

TEST_F(CanvasPictures, AScreenOfSlotsFitsEveryShapeInAFewCalls) {
    canvas->SetScaler({});
    // At 1280 by 720 the view is 1240 wide and takes eight columns, 8 * 140 + 7 * 12 = 1204, so
    // the 120 buttons make 15 rows, far more than the view can show.
    Show(R"(<Image name="Screen" color="#141824">
              <Text anchor="TopEdge" size="0 100" align="Center" fontSize="56" bold="true" shadow="black">Inventory</Text>
              <ScrollView with="Mask" margin="40 110 640 40">
                <GridGroup anchor="TopEdge" cell="140" spacing="12" align="Top" SizeFitter.fitHeight="Preferred">
                  <Button Image.sprite="ui/panel" repeat="120">
                    <ImageMask Image.sprite="ui/disc" margin="24"><Image sprite="ui/flag"/></ImageMask>
                    <Image sprite="ui/coin" anchor="TopLeft" size="40" margin="8" GraphicEffect.tone="Grayscale"/>
                    <Text align="BottomRight" padding="12 6" outline="black">×99</Text>
                  </Button>
                </GridGroup>
              </ScrollView>
              <VerticalGroup Image.sprite="ui/panel" anchor="RightEdge" size="560 0" margin="0 110 40 40" padding="32" spacing="32">
                <Slider size="0 40" value="0.6"><Image margin="0 14" color="#111"/><Image as="bar" margin="0 14" color="#c8a050"/><Image as="knob" sprite="ui/disc" size="40"/></Slider>
                <InputField name="Field" Image.color="#111" size="0 64"><Text padding="16 0"/></InputField>
              </VerticalGroup>
            </Image>)");
    // The tap comes first, since it is what gives the field the focus for the typing.
    Testing::Player::Tap(Named("Field"));
    Testing::Player::Type("Привет, 世界");

    // The screens differ in their proportions, so the canvas takes another shape and the grid and
    // panels must fit themselves anew.
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(1600, 720), Vector2Int(960, 720)}) {
        Render::Screen::SetSize(size.x, size.y);
        StepFrames(2);
        Picture::Take(fmt::format("canvas_slots_{0}x{1}", size.x, size.y));
        EXPECT_THAT(Testing::Player::FindTextFaults(Named("Screen")), testing::IsEmpty());
        // With 120 buttons of several parts each, the limit holds only while the parts of
        // different buttons are drawn together, masks, grey coins and text included.
        EXPECT_LE(canvas->DrawCallCount(), 3);
    }
}

TEST_F(CanvasPictures, APlayerNoticesTextThatSpillsOrOverlaps) {
    // Spilling cannot wrap and is wider than its 40. The other three lie on the same spot, but
    // Hidden has alpha 0.
    const auto shown = Show(R"(<RectTransform>
                                 <Text size="40" at="0 200" wraps="false">Spilling</Text>
                                 <Text>Under</Text><Text>Over</Text><Text CanvasGroup.alpha="0">Hidden</Text>
                               </RectTransform>)");
    // The list is exact: one fault for each of the two cases and none for the hidden text.
    EXPECT_THAT(Testing::Player::FindTextFaults(*shown),
                testing::ElementsAre(testing::HasSubstr("spills"), testing::HasSubstr("overlaps \"Under\"")));
}

} // namespace
} // namespace Orvane::Canvas
