/*
 * Drives the whole UI gallery the way a player would, with taps, drags and stepped time, and then
 * checks texts, positions, component states and pictures. A test calls Open first, since that
 * fills the gallery handle that Part searches and that some tests read directly. Nodes are found
 * in two ways: Part goes by object name, PlaceOf by a text on the screen. Both look again at each
 * call, so a place that is to be compared later is stored before the action that changes it.
 */
#include "platform/canvas/pointers.h"
#include "platform/render/screen.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "support/ui_gallery/gallery.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/fly/fly_ui_elements.h"
#include "ui/images/portraits.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/scroll/scroll_ui_component.h"

namespace Orvane::Testing {
namespace {

struct UIGallery : UITest {
    UIGallery() { Gallery::Prepare(); }

    // The size is set before the gallery is opened, so its first layout is already made for that
    // screen. The half second stepped afterwards is part of what tests start from: a timer has
    // already run for 0.5 s when Open returns.
    void Open(int width = 1280, int height = 720) {
        Render::Screen::SetSize(width, height);
        gallery = Gallery::Open(*group);
        StepSeconds(0.5);
    }

    // Passing true takes in switched-off objects too, which tests need to check that something is
    // hidden, such as variantsRoot. The first object with the name wins, so a name used twice
    // gives only the first; a missing name throws instead of returning null.
    SceneObject& Part(std::string_view name) const {
        for (const auto& each : gallery->GetComponentsInChildren<Transform>(true)) {
            if (each->Owner().Name() == name) {
                return each->Owner();
            }
        }
        throw KeyNotFoundException("The gallery has no {0}", name);
    }

    // The text has to be on the screen at the moment of the call, as the result of the search is
    // used directly.
    static Vector2 PlaceOf(std::string_view text) { return Player::FindText(text)->GetRect().Position(); }

    Handle<SceneObject> gallery;
};

// The tuple holds the picture's name, the screen's width and height, and the inset given to the
// safe area.
struct UIGalleryShapes : UIGallery, testing::WithParamInterface<std::tuple<const char*, int, int, float>> {};

TEST_P(UIGalleryShapes, NothingOverlapsOrIsClipped) {
    const auto [name, width, height, notch] = GetParam();
    // Set before Open so that the gallery is laid out inside the insets from the start. With 48,
    // "Arms" has to lie beyond x = 48; with 0, merely beyond 0.
    Render::Screen::SetSafeInsets(notch, 0, notch, 0);
    Open(width, height);
    EXPECT_THAT(Player::FindTextFaults(*gallery), testing::IsEmpty());
    for (const char* shown :
         {"1h. 2m. ", "01:15", "6/10", "6 of 10 quests", "Pictures", "Off", "#0", "Timeline", "Animator"}) {
        EXPECT_TRUE(Player::FindText(shown)) << shown;
    }
    EXPECT_GT(PlaceOf("Arms").x, notch);
    EXPECT_FLOAT_EQ(Part("Capped").GetComponent<Canvas::RectTransform>()->Height(), 96);
    EXPECT_FLOAT_EQ(Part("Padded").GetComponent<Canvas::RectTransform>()->Height(), 72);

    const Picture picture = Picture::Take(name);
    EXPECT_THAT(picture.At(Part("Glowing").GetTransform().Position()), IsNearColor(*Color::TryParse("#e8b84a")));
    EXPECT_GT(picture.CountNear(*Color::TryParse("#6b4fa8")), 500) << "the button with the style preset";
}

INSTANTIATE_TEST_SUITE_P(Screens, UIGalleryShapes,
                         testing::Values(std::tuple("ui_gallery_16x9", 1280, 720, 0),
                                         std::tuple("ui_gallery_20x9", 1600, 720, 48),
                                         std::tuple("ui_gallery_4x3", 1024, 768, 0)));

TEST_F(UIGallery, TabsSwitchAndTheMarkerFollows) {
    Open();
    EXPECT_NEAR(Part("Marker").GetTransform().Position().x, PlaceOf("Arms").x, 0.1f);
    // The loop variable is a std::string, not a const char*, so that tab + " page" joins the two.
    for (const std::string tab : {"Rings", "Armour"}) {
        EXPECT_FALSE(Player::FindText(tab + " page"));
        const float from = Part("Marker").GetTransform().Position().x;
        Player::TapText(tab);
        StepSeconds(0.1);
        // Read 0.1 s into the glide, to tell a moving marker from one that jumps: it must be more
        // than 1 from both its start and its goal. The 0.4 s stepped later make up half a second
        // in all.
        const float midway = Part("Marker").GetTransform().Position().x;
        EXPECT_GT(std::abs(midway - from), 1) << "the marker glides from where it stood";
        EXPECT_GT(std::abs(PlaceOf(tab).x - midway), 1) << "and is not there yet";
        StepSeconds(0.4);
        EXPECT_TRUE(Player::FindText(tab + " page"));
        EXPECT_NEAR(Part("Marker").GetTransform().Position().x, PlaceOf(tab).x, 0.1f);
    }
    // "Timeline" and "Animator" are seen when the gallery opens, as the shapes test checks, so
    // missing them here means that the opening page went away and not only the Rings page.
    for (const char* hidden : {"Rings page", "Timeline", "Animator"}) {
        EXPECT_FALSE(Player::FindText(hidden)) << hidden;
    }
}

TEST_F(UIGallery, TheMarkerStaysOnItsTabWhenTheScreenWidens) {
    Open();
    Player::TapText("Rings");
    StepSeconds(0.5);
    const float before = PlaceOf("Rings").x;
    Render::Screen::SetSize(1600, 720);
    StepFrames(3);
    // Had the tab stayed where it was, a marker that ignores the new width would pass the next
    // check as well.
    ASSERT_GT(std::abs(PlaceOf("Rings").x - before), 1) << "the tabs do not move, so this shows nothing";
    EXPECT_NEAR(Part("Marker").GetTransform().Position().x, PlaceOf("Rings").x, 0.1f);
}

TEST_F(UIGallery, TheDropDownPicksAndClosesOnAPressElsewhere) {
    Open();
    Player::TapText("English");
    Picture::Take("ui_gallery_drop_down");
    Player::TapText("日本語");
    StepFrame();
    EXPECT_EQ(Part("selectedValueText").GetComponent<Canvas::Text>()->GetText(), "日本語");
    EXPECT_FALSE(Part("variantsRoot").IsActiveSelf());

    // Both places are read once, while the list is closed, so the first is that of the selected
    // value itself: a second press there has to close the list just as a press on another text
    // does.
    for (const Vector2& elsewhere : {PlaceOf("日本語"), PlaceOf("Layouts")}) {
        Player::TapText("日本語");
        EXPECT_TRUE(Part("variantsRoot").IsActiveSelf());
        Player::Tap(elsewhere);
        EXPECT_FALSE(Part("variantsRoot").IsActiveSelf());
    }
}

TEST_F(UIGallery, TheSliderDrivesTheBars) {
    Open();
    // The gallery opens at "6/10", as the shapes test checks. Five steps of one would make 11, yet
    // the text expected is "10/10" and the fill exactly as wide as its parent, not wider.
    for (int tap = 0; tap < 5; ++tap) {
        Player::TapText("+");
    }
    StepFrame();
    EXPECT_TRUE(Player::FindText("10/10"));
    EXPECT_TRUE(Player::FindText("On"));
    EXPECT_EQ(Part("Health").GetComponent<Canvas::Image>()->GetColor(), Color::TryParse("#4caf6a"));
    const auto fill = Part("fillRect").GetComponent<Canvas::RectTransform>();
    EXPECT_FLOAT_EQ(fill->Width(), fill->ParentRect()->Width());
}

TEST_F(UIGallery, ASlotDragsOntoAnotherWhileASwipeScrolls) {
    Open();
    // Both places are kept from before the drag, because the slots trade places and each is then
    // compared with where the other stood.
    const Vector2 first = PlaceOf("i1");
    const Vector2 target = PlaceOf("i7");
    Player::Press(first);
    Player::Move(target, 20);
    StepSeconds(0.2);
    EXPECT_LT(Distance(PlaceOf("i1"), target), 1) << "the copy is under the finger";
    Picture::Take("ui_gallery_drag");
    Player::Release();
    StepFrames(2);
    EXPECT_EQ(PlaceOf("i7"), first);
    EXPECT_EQ(PlaceOf("i1"), target);

    const Vector2 lower = PlaceOf("i14");
    Player::Press(lower);
    Player::Move(lower + Vector2(0, 120), 4);
    StepSeconds(0.3);
    Player::Release();
    // The finger goes 120 but the content is expected to follow by only 90: from y = 200 the slot
    // ends between 288 and 292. The unchanged x tells a scroll from a slot carried off.
    EXPECT_NEAR(PlaceOf("i14").y, lower.y + 90, 2);
    EXPECT_EQ(PlaceOf("i14").x, lower.x);
}

TEST_F(UIGallery, TheBagSpringsBackWhenTheSwipedSlotIsSwitchedOff) {
    Open();
    const Vector2 first = PlaceOf("i1");
    const Vector2 swiped = PlaceOf("i6");
    const auto cell = Player::FindText("i6")->GetComponentInParents<UI::DragCellUIComponent>();
    Player::Press(swiped);
    Player::Move(swiped - Vector2(0, 120), 4);
    // Makes sure the bag really was pulled off its place; otherwise the last check would pass for
    // a bag that never moved.
    EXPECT_LT(PlaceOf("i1").y, first.y - 10);
    // Switched off between press and release, so the swipe ends on a cell that is no longer
    // enabled, and the bag must still come back.
    cell->SetEnabled(false);
    Player::Release();
    StepSeconds(2);
    EXPECT_NEAR(PlaceOf("i1").y, first.y, 1);
}

TEST_F(UIGallery, TheReelStopsOnItsResult) {
    Open();
    // Takes the frontmost view at the reel's centre, checks that it is centred to within 1 rather
    // than stopped between two views, and returns the reference of its image.
    const auto inTheMiddle = [&] {
        const auto view = Canvas::Pointers::FrontmostAt(Part("reel").GetTransform().Position());
        EXPECT_NEAR(view->GetTransform().Position().x, Part("reel").GetTransform().Position().x, 1);
        return view->GetComponent<UI::ContentImage>()->Reference();
    };
    EXPECT_EQ(inTheMiddle(), AssetReference("gallery/gem"));

    std::vector<int> phases;
    // Subscribed before the first tap, so that the phases of both runs land in one list.
    Part("reel").GetComponent<UI::ScrollUIComponentBase>()->ScrollStateChanged.Subscribe(
        [&](UI::SlotMachineScrollState phase) { phases.push_back(static_cast<int>(phase)); });
    for (int run = 0; run < 2; ++run) {
        Player::TapText("Spin");
        StepSeconds(1);
        Picture::Take("ui_gallery_spinning");
        StepSeconds(2);
        EXPECT_EQ(inTheMiddle(), AssetReference("gallery/star"));
    }
    // The second run ends on 2 with no 0 after it, so the single 0 belongs to the passage from one
    // run to the next.
    EXPECT_THAT(phases, testing::ElementsAre(1, 2, 0, 1, 2));
    EXPECT_TRUE(Player::FindText("You won a star"));
}

TEST_F(UIGallery, AnIdleReelRollsUntilItIsStopped) {
    Open();
    const auto reel = Part("reel").GetComponent<UI::ScrollUIComponentBase>();
    // Steps 0.1 s, calls IdleScroll itself and tells whether the strip went more than 1 to the
    // left. Each call moves time on, so the order of the checks matters.
    const auto rolls = [&] {
        const float before = Part("Strip").GetTransform().Position().x;
        StepFrame(0.1);
        reel->IdleScroll();
        return Part("Strip").GetTransform().Position().x < before - 1;
    };
    reel->StartIdleScroll();
    EXPECT_FALSE(rolls()) << "it is not enabled";
    reel->SetIdleScrollEnabled(true);
    // Started again because the start made before enabling had no effect. Further down, disabling
    // alone is enough to halt the strip.
    reel->StartIdleScroll();
    EXPECT_TRUE(rolls());
    reel->SetIdleScrollEnabled(false);
    EXPECT_FALSE(rolls());
}

TEST_F(UIGallery, AStillPortraitHidesTheAnimatedOne) {
    Open();
    const auto portrait = gallery->GetComponentInChildren<UI::ContentPortraitPreviewUIComponent>();
    const auto animated = portrait->GetComponentInChildren<UI::AnimatedPortraitController>();
    // Stays empty unless OnLoad runs, so comparing it proves both that the callback came and which
    // object it was given. No frame is stepped in between.
    std::string loaded;
    UpdateComponent(portrait, {.Portraits = {.Sprite = "gallery/gem"},
                               .OnLoad = [&](SceneObject& shown) { loaded = shown.Name(); }});
    EXPECT_EQ(loaded, "illustration");
    EXPECT_TRUE(Part("illustration").IsActiveInHierarchy());
    EXPECT_FALSE(animated->IsSwitchedOn());
}

TEST_F(UIGallery, TimedBarsRunOutAndReportOnce) {
    Open();
    const auto timer = gallery->GetComponentInChildren<UI::ProgressTimerUIComponent>();
    int completions = 0;
    timer->InitState().OnTimerComplete = [&] { ++completions; };
    EXPECT_TRUE(Player::FindText("7.5"));
    // 64 steps of 0.25 s make 16 s, more than twice the 7.5 still shown, so a timer that reports
    // again on later frames would push the count above one.
    for (int step = 0; step < 64; ++step) {
        StepFrame(0.25);
    }
    EXPECT_TRUE(Player::FindText("0.0"));
    EXPECT_EQ(completions, 1);

    const auto cooldown = gallery->GetComponentInChildren<UI::ImageCooldownUIComponent>();
    UpdateComponent(cooldown)->CooldownState = {0, 3};
    EXPECT_FALSE(cooldown->IsSwitchedOn());
}

TEST_F(UIGallery, AnIconFliesAndTheMarqueeMoves) {
    Open();
    const float marqueeStart = Part("Running").GetTransform().Position().x;
    Player::TapText("Fly");
    // The handle is taken while the icon is in flight and kept, since a second later it is
    // expected to be switched off, lying on "rank".
    const auto icon = Part("Flights").GetComponentInChildren<UI::FlyUIElement>();
    StepSeconds(1);
    EXPECT_FALSE(icon->IsSwitchedOn());
    EXPECT_LT(Distance(icon->GetRect().Position(), Part("rank").GetTransform().Position()), 1);
    EXPECT_LT(Part("Running").GetTransform().Position().x, marqueeStart - 10);

    Part("Bursts").SetActive(true);
    StepSeconds(0.2);
    EXPECT_GE(Part("Flights").GetComponentsInChildren<UI::FlyUIElement>().size(), 2);
}

} // namespace
} // namespace Orvane::Testing
