/*
 * Drives UI widgets built from markup through simulated input and stepped time, then checks what
 * they show, where they lie and which events they raise. Most of the tests share a fixture that
 * prepares the gallery content and keeps a log of letters, one for each event heard, so that a
 * single string comparison covers both the count and the order of events. Loads, animations,
 * layouts and input take effect as frames pass, so a test usually acts, steps and only then
 * checks. Several tests deliberately act twice before stepping, to see that the later request
 * wins.
 */
#include "platform/content/content.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "support/ui_gallery/gallery.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/pressed_button.h"
#include "ui/helpers/canvas_helpers.h"
#include "ui/images/portraits.h"
#include "ui/images/rank_preview.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/safe_area/safe_area.h"
#include "ui/togglers/togglers.h"

namespace Orvane::UI {

namespace {

namespace Player = Testing::Player;

// An animator that plays a 0.3 s hide on `fadeOut`, and says when it is over.
const std::string FadingOut = R"(<with.Animator>
trigger fadeOut
clip Out
  call 0.3 OnHideAnimationFinished
layer Base
  Idle
    to Out if fadeOut
  Out
</with.Animator>)";

// GoogleTest makes a new fixture for each test, so the gallery is prepared anew and the log starts
// out empty.
struct CommonWidgets : Testing::UITest {
    CommonWidgets() { Testing::Gallery::Prepare(); }

    // Writes the letter to `heard` whenever the event is raised.
    void Hear(SceneEvent<>& event, char letter) {
        // The handler writes into the fixture itself, so letters from several events end up in one
        // string in the order they were raised.
        event.Subscribe([this, letter] { heard += letter; });
    }

    // Tests that check it in stages empty it in between, with std::exchange or clear, so that a
    // later check sees only new letters.
    std::string heard;
};

TEST_F(CommonWidgets, EveryTogglerEndsWhereItWasLastToldTo) {
    // Each markup holds one image named Shown and starts out inactive or at zero alpha, so the
    // same loop can check four different ways of hiding.
    const std::string togglers[] = {
        R"(<AnimatedCanvasGroupToggler CanvasGroup.alpha="0"><Image name="Shown"/></AnimatedCanvasGroupToggler>)",
        R"(<DelayedToggler><Image as="target" name="Shown" active="false"/></DelayedToggler>)",
        R"(<TimelineToggler active="false"><Image name="Shown"/>
                  <TimelinePlayer as="enableDirector">length 0.3</TimelinePlayer>
                  <TimelinePlayer as="disableDirector">length 0.3</TimelinePlayer></TimelineToggler>)",
        R"(<AnimationToggler active="false" disableOnCreation="true" disableAfterHideAnimation="true" animator=".">)" +
            FadingOut + R"(<Image name="Shown"/></AnimationToggler>)",
    };
    for (const std::string& markup : togglers) {
        const auto toggler = ShowWidget<ViewToggler>(markup);
        // No time passes between the two calls of a pair, so the second has to override a change
        // that has just begun. The state carries over: the third pair starts from shown and the
        // last from hidden, which covers a hide taken back and a show asked for twice.
        for (const auto& [first, last] :
             {std::pair(true, false), {false, true}, {false, true}, {true, false}, {true, true}}) {
            toggler->SetVisible(first);
            toggler->SetVisible(last);
            // One second outlasts the 0.3 s timelines and the 0.3 s hide clip, so what is checked
            // is the final state.
            StepSeconds(1);
            // The first check reads what the toggler reports, the second whether the image can
            // really be seen; the two could disagree.
            EXPECT_EQ(toggler->IsVisible(), last) << markup;
            EXPECT_EQ(IsShown("Shown"), last) << markup;
        }
        // Destroyed at once, so that the name Shown finds the image of the next toggler and not
        // this one.
        toggler->Owner().DestroyNow();
    }
}

// A screen's first render may hide a piece before that piece was ever active. Switched off at its creation, it has no
// hide to play out, and a later show must still show it.
TEST_F(CommonWidgets, AnAnimationTogglerHiddenBeforeItsCreationCanBeShown) {
    const auto panel = Show(R"(<Object active="false"><AnimationToggler name="Toggler" disableOnCreation="true"
            disableAfterHideAnimation="true" animator=".">)" +
                            FadingOut + R"(<Image name="Shown"/></AnimationToggler></Object>)");
    auto& toggler = Get<ViewToggler>("Toggler");
    toggler.SetVisible(false);
    // The toggler first becomes active here, when the hide has already been asked for.
    panel->SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(toggler.IsVisible());
    EXPECT_FALSE(IsShown("Shown"));
    toggler.SetVisible(true);
    StepSeconds(1);
    EXPECT_TRUE(toggler.IsVisible());
    EXPECT_TRUE(IsShown("Shown"));
}

TEST_F(CommonWidgets, ATimelineTogglerThatIsSwitchedOffMidwayGoesBack) {
    const auto parent = Show(R"(<Object><TimelineToggler name="Toggler">
        <TimelinePlayer as="enableDirector">length 1</TimelinePlayer></TimelineToggler></Object>)");
    Get<ViewToggler>("Toggler").SetVisible(true);
    // The timeline lasts 1 s, so the parent is switched off with 0.7 s of the show still to play.
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("Toggler"));
    parent->SetActive(false);
    parent->SetActive(true);
    // Long enough for the show to finish if it had gone on after the parent came back; the toggler
    // must be hidden instead.
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Toggler"));
}

TEST_F(CommonWidgets, AnEarlierLoadNeverReplacesALaterOne) {
    // Holding the gem keeps it loaded, so its request can be answered before the earlier one for
    // the star.
    const auto gem = Content::Load<Render::Sprite>("gallery/gem");
    const auto image = ShowWidget<ContentImage>("<ContentImage/>");
    image->SetReference("gallery/star");
    // While the sprite is loading the image is disabled, so nothing is drawn without its picture.
    EXPECT_FALSE(image->IsEnabled());
    image->SetReference("gallery/gem");
    // Gives the load of the star time to finish too, which must not replace the gem.
    StepFrames(2);
    EXPECT_EQ(image->GetSprite(), gem);
    EXPECT_TRUE(image->IsEnabled());
    // This load is still under way when its widget is destroyed, and the frames stepped further
    // down let it end without one.
    image->SetReference("gallery/coin");
    image->Owner().DestroyNow();

    Catalog::Get().AddFile("portraits/slow.blueprint", R"(<Image name="Slow"/>)");
    Catalog::Get().AddFile("portraits/ready.blueprint", R"(<Image name="Ready"/>)");
    // Only this portrait is loaded beforehand, so the one asked for first is the one that can come
    // last.
    Content::Load<SceneObject>("portraits/ready");
    const auto preview = ShowWidget<SkeletonPortraitPreviewUIComponent>(
        R"(<SkeletonPortraitPreviewUIComponent><Object as="root"/></SkeletonPortraitPreviewUIComponent>)");
    // Logs the name of each portrait reported as loaded, so a late report of the slow one would
    // show up in the text.
    preview->InitState().OnLoad = [&](SceneObject& portrait) { heard += portrait.Name(); };
    UpdateComponent(preview, {.IsActive = true, .AssetReference = "portraits/slow"});
    UpdateComponent(preview)->AssetReference = "portraits/ready";
    StepFrames(2);
    EXPECT_EQ(heard, "Ready");
    // A single child means that the slow portrait was not put under the root beside the ready one.
    EXPECT_EQ(Named("root").ChildCount(), 1);

    // Destroyed with a load pending: the callback must stay silent, so the log keeps its one name.
    UpdateComponent(preview)->AssetReference = "gallery/portrait";
    preview->Owner().DestroyNow();
    StepFrames(2);
    EXPECT_EQ(heard, "Ready");
}

TEST_F(CommonWidgets, AnIconButtonShowsTheLastIconItWasGiven) {
    const auto coin = Content::Load<Render::Sprite>("gallery/coin");
    const auto button = ShowWidget<ImageTextButton>(
        R"(<ImageTextButton size="200 80" with="Button" button="." image="Icon"><Image name="Icon"/></ImageTextButton>)");
    const Canvas::Image& icon = *Named("Icon").GetComponent<Canvas::Image>();
    // The gem has to be loaded while the coin is given as a ready sprite. When the load of the gem
    // ends during the next frames, the coin must stay.
    button->SetSprite(AssetReference("gallery/gem"));
    button->SetSprite(coin);
    StepFrames(2);
    EXPECT_EQ(icon.GetSprite(), coin);
    // An empty reference takes the icon away instead of keeping the last one.
    button->SetSprite(AssetReference());
    StepFrames(2);
    EXPECT_FALSE(icon.GetSprite());
    // Still loading when the test ends: the sanitizer's leak check sees whatever the load keeps.
    button->SetSprite(AssetReference("gallery/star"));
}

TEST(RankPreviews, CountStarsWithinGroupsOfThree) {
    const Rules::RankVisualEntry entry{.Item = {"a/0", "a/1"}, .Class = {"b/0"}};
    // Ranks count from 1, three to a sprite: rank 4 is the first star of the second group, so it
    // gives 1 star and a/1. Rank 9 belongs to a third group, but there are only two sprites, so
    // the last one serves again. Jewelry uses the sprites of Item, and Class counts no stars.
    const std::tuple<RankPreviewType, int, int, AssetReference> cases[] = {{RankPreviewType::Item, 1, 1, "a/0"},
                                                                           {RankPreviewType::Item, 4, 1, "a/1"},
                                                                           {RankPreviewType::Item, 9, 3, "a/1"},
                                                                           {RankPreviewType::Jewelry, 2, 3, "a/0"},
                                                                           {RankPreviewType::Class, 1, 0, "b/0"}};
    for (const auto& [type, rank, count, sprite] : cases) {
        EXPECT_EQ(RankUtils::GetRankPreview(entry, rank, type).Count, count);
        EXPECT_EQ(RankUtils::GetRankPreview(entry, rank, type).Sprite, sprite);
    }
}

TEST_F(CommonWidgets, APressedButtonTellsTapsApart) {
    const auto button = ShowWidget<PressedButton>(R"(<PressedButton size="100" handleLongTap="true"/>)");
    Hear(button->OnClick, 'c');
    Hear(button->OnClickWithoutExit, 'w');
    Hear(button->OnLongTap, 'L');
    Player::Tap(button);
    Player::Hold(button, 1);
    // The tap gives wc and the hold Lwc: a long tap comes on top of the click and does not replace
    // it.
    EXPECT_EQ(std::exchange(heard, {}), "wcLwc");

    // The pointer leaves the button and comes back before the release. That is still a click, but
    // no longer one without exit, so w is missing.
    Player::Press(button);
    Player::Move({10, 10});
    Player::Move(button);
    Player::Release();
    EXPECT_EQ(heard, "c");

    // Released outside this time, and the button is expected to remain selected.
    Player::Press(button);
    Player::Move({10, 10});
    Player::Release();
    EXPECT_EQ(button->State(), UIButtonSelectionState::Selected);
}

// Those who follow its presses, such as the interact button of the battle, hear its key too.
TEST_F(CommonWidgets, APressedButtonsKeyPressesAndReleasesIt) {
    const auto button = ShowWidget<PressedButton>(R"(<PressedButton size="100" shortcut="F"/>)");
    button->PointerDown.Subscribe([this](Canvas::PointerEvent&) { heard += 'd'; });
    button->PointerUp.Subscribe([this](Canvas::PointerEvent&) { heard += 'u'; });
    Hear(button->OnClick, 'c');
    Player::HitKey(Input::Key::F);
    // The click comes after the release, just as with a pointer.
    EXPECT_EQ(std::exchange(heard, {}), "duc");

    // A button that is not interactable ignores its key altogether: neither the press, the release
    // nor the click is heard.
    button->SetInteractable(false);
    Player::HitKey(Input::Key::F);
    EXPECT_EQ(heard, "");
}

TEST_F(CommonWidgets, ADoubleTapIsNoDelayedClick) {
    const auto button = ShowWidget<DoubleTapButton>(R"(<DoubleTapButton size="100"/>)");
    Hear(button->OnSingleClick, '1');
    Hear(button->OnDoubleTap, '2');
    Hear(button->OnDelayedClick, 'd');
    // The first tap is a single click and the second completes a double tap, which also cancels
    // the delayed click of the first. The third starts over as a single click, and with no tap
    // after it, its delayed click follows.
    for (int tap = 0; tap < 3; ++tap) {
        Player::Tap(button);
    }
    StepSeconds(0.5);
    EXPECT_EQ(heard, "121d");
}

// The first click opens something that takes half a second to build: the second, made 0.1 s after the first, is taken
// in only after that frame, and is still the second of a double tap. Its delayed click has come meanwhile.
TEST_F(CommonWidgets, ADoubleTapIsTimedByTheTapsNotByTheFramesThatTakeThemIn) {
    const auto button = ShowWidget<DoubleTapButton>(R"(<DoubleTapButton size="100"/>)");
    Hear(button->OnSingleClick, '1');
    Hear(button->OnDoubleTap, '2');
    Hear(button->OnDelayedClick, 'd');
    // The spot is looked up once because the touches below go straight to the input feed, each
    // with a time of its own.
    const Vector2 point = Player::Spot(*button).Point;
    const double start = Clock::PreciseRealTime();
    Input::Feed::PressTouch(Player::FirstFinger, point, start);
    Input::Feed::ReleaseTouch(Player::FirstFinger, start + 0.02);
    StepFrames(2);
    // An assertion that ends the test, since the steps below make sense only after a first click.
    ASSERT_EQ(heard, "1");
    // One long frame, in which the delayed click of the first tap falls due.
    StepFrame(0.5);
    // Fed after the long frame but stamped before its end: the releases are 0.08 s apart by their
    // own times, so this is a double tap although half a second of frames lies between.
    Input::Feed::PressTouch(Player::FirstFinger, point, start + 0.08);
    Input::Feed::ReleaseTouch(Player::FirstFinger, start + 0.1);
    StepFrames(2);
    EXPECT_EQ(heard, "1d2");

    // A tap that comes later than the delay after the one before is a first one again, however quick the frames.
    heard.clear();
    const double later = Clock::PreciseRealTime();
    Input::Feed::PressTouch(Player::FirstFinger, point, later);
    Input::Feed::ReleaseTouch(Player::FirstFinger, later);
    StepFrames(2);
    // Here it is the other way round: only two frames lie between the taps, but their stamps put
    // the releases 0.3 s apart, too far for a double tap.
    Input::Feed::PressTouch(Player::FirstFinger, point, later + 0.25);
    Input::Feed::ReleaseTouch(Player::FirstFinger, later + 0.3);
    StepFrames(2);
    EXPECT_EQ(heard, "11");
}

TEST_F(CommonWidgets, MarkedRectanglesFollowTheSafeArea) {
    Render::Screen::SetSize(2400, 1080);
    Show(
        R"(<SafeAreaCanvasResizeTargetsController with="UICanvas"><UISafeAreaResizeTarget name="First"/></SafeAreaCanvasResizeTargetsController>)");
    // Added when the controller is already running, so it has to be picked up later than the first
    // one.
    Show(R"(<UISafeAreaResizeTarget name="Later"/>)");
    Render::Screen::SetSafeInsets(60, 0, 60, 0);
    StepFrame();
    EXPECT_EQ(ScreenRectOf("First"), ScreenRectOf("Later"));
    EXPECT_NEAR(ScreenRectOf("Later").X, 60, 0.01f);
    // Both side insets come off the width: 2400 - 60 - 60 = 2280.
    EXPECT_NEAR(ScreenRectOf("Later").Width, 2280, 0.01f);
}

TEST_F(CommonWidgets, Layouts) {
    Show(R"(<CustomAlignmentGridLayoutGroup size="300" columns="9" cell="100">
              <set.constraintMap><item ChildrenCount="5" LayoutConstraint="3" CenteringNotCompleteLine="true"/>
                                 <item ChildrenCount="8" LayoutConstraint="4"/></set.constraintMap>
              <Image repeat="6"/><Image name="Seventh"/></CustomAlignmentGridLayoutGroup>)");
    // Seven children fall under the entry for 5, since the one for 8 is not reached: three columns
    // in place of nine, in rows of 3, 3 and 1. The third row lies one cell of 100 below the
    // middle, 360 - 100 = 260, and its only child is centred at 640.
    EXPECT_EQ(ScreenRectOf("Seventh").Center(), Vector2(640, 260));

    Show(R"(<HorizontalFlowLayoutGroup anchor="BottomLeft" size="300 100" padding="5" spacing="10">
              <Image size="40"/><Image size="40" name="Below"/><Image size="40" name="Beside"/></HorizontalFlowLayoutGroup>)");
    // The flow fills a column from the top and then starts another. The inner height of 90 takes
    // two images, 40 + 10 + 40, so the second lands at the bottom and the third opens a column at
    // x = 5 + 40 + 10 = 55.
    EXPECT_EQ(ScreenRectOf("Below").Min(), Vector2(5, 5));
    EXPECT_EQ(ScreenRectOf("Beside").Min(), Vector2(55, 55));

    Show(
        R"(<AdaptablePreferred name="Growing" usePreferredHeight="true" preferredHeightMax="90" contentToGrowWith="Rows"
                                ContentSizeFitterWithMin.minHeight="50" fitHeight="Preferred">
              <VerticalGroup name="Rows"><Image size="30"/><Image name="More" size="80" active="false"/></VerticalGroup>
            </AdaptablePreferred>)");
    // The rows need only 30, so the minimum of 50 holds; with the second image they need at least
    // 110, and the maximum of 90 holds.
    EXPECT_FLOAT_EQ(ScreenRectOf("Growing").Height, 50);
    Named("More").SetActive(true);
    StepFrame();
    EXPECT_FLOAT_EQ(ScreenRectOf("Growing").Height, 90);
}

TEST_F(CommonWidgets, PinchingTogetherIsAPositiveZoom) {
    MobileInput input;
    float zoom = 0;
    Player::Press({100, 100});
    // A single finger neither zooms nor counts as a second press.
    EXPECT_FALSE(input.TryGetZoom(zoom) || input.GetPressed(1));
    Player::Press({300, 100}, 2);
    Player::Move({250, 100}, 1, 2);
    EXPECT_TRUE(input.TryGetZoom(zoom));
    // The fingers were 200 apart and are now 150 apart, and the zoom is the distance lost, 200 -
    // 150 = 50.
    EXPECT_FLOAT_EQ(zoom, 50);
}

TEST_F(CommonWidgets, MovingTheMouseUpWithAltIsAPositiveZoom) {
    DesktopInput input;
    float zoom = 0;
    Player::Hover({100, 100});
    Input::Feed::PressKey(Input::Key::Alt);
    StepFrame();
    // Holding Alt is enough for a zoom to be reported, even before the mouse has moved.
    EXPECT_TRUE(input.TryGetZoom(zoom));
    Player::Hover({100, 130});
    EXPECT_TRUE(input.TryGetZoom(zoom));
    // The zoom is the rise of the mouse in pixels, 130 - 100 = 30.
    EXPECT_FLOAT_EQ(zoom, 30);
    Input::Feed::ReleaseKey(Input::Key::Alt);
    StepFrame();
    EXPECT_FALSE(input.TryGetZoom(zoom));
}

TEST_F(CommonWidgets, AFlatMeshGlowsInTheEmissionColour) {
    Show(R"(<MeshMaterialEmissionColorController with="RectTransform" color="#ff00ff" canvasRenderers="Flat">
              <MeshToCanvasRenderer name="Flat" size="1" scale="200" color="black" MeshRenderer.mesh="gallery/triangle"
                                    MeshRenderer.enabled="false"/>
            </MeshMaterialEmissionColorController>)");
    // The mesh is black, so any magenta in the picture has to come from the emission of this
    // material.
    Get<Render::MeshRenderer>("Flat").SetMaterial(Content::Load<Render::Material>("gallery/glow"));
    StepFrame();
    EXPECT_THAT(Testing::Picture::Take().At({640, 360}), Testing::IsNearColor(Colors::Magenta));
}

TEST_F(CommonWidgets, AnEmptyItemLeavesTheTooltip) {
    const auto state = store->Get<InfoTooltipState>();
    IntoTooltipUtils::ShowItemInfo(*store, canvas->GetRect(), {Core::ItemId(3)}, {{State::ContainerReference::Preset}},
                                   false);
    // Without an item the call leaves the earlier data alone, so the tooltip still describes the
    // preset item from above.
    IntoTooltipUtils::ShowItemInfo(*store, canvas->GetRect(), {}, {}, false);
    EXPECT_TRUE(state->TooltipData.As<ItemInfoTooltipData>()->IsPreset());
    // A null rectangle is what takes the target away.
    IntoTooltipUtils::ShowItemInfo(*store, nullptr);
    EXPECT_FALSE(state->Target);
}

} // namespace

} // namespace Orvane::UI
