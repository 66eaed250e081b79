/*
 * Plays the class selection on a running client by taps and key presses, then reads the outcome
 * from the store, the scene's objects and measured screen positions. StartNewPlayer brings the
 * client to the ClassSelection scene; after that the tests tap, step some frames and check.
 * FrameOf, ReachOf and InkEndOf turn world bounds, canvas rectangles and text lines into screen
 * pixels, so that a figure, a panel and letters can be compared with one another. The language
 * suite builds on the same fixture and sets its language before the start.
 */
#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/start/content_start_activators.h"
#include "configuration/core/location_constant.h"
#include "model/class_selection/class_selection_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/match/location_requests.h"
#include "model/screens/notification_state.h"
#include "platform/base/math/bounds.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/battle/battle_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/container/heard.h"
#include "support/device/scoped_variable.h"
#include "support/render/picture.h"

namespace Orvane::Client::ClassSelection {
namespace {

using Testing::Player::Tap;
using Testing::Player::TapText;

// A new player on the real client: from the first scene, by touches alone, to the tutorial's match.
struct ClassSelectionRoad : Testing::TutorialClient {
    // On the class selection once it has loaded; each call after the first starts the client again.
    void StartNewPlayer() {
        // GoogleTest builds a new fixture for each test, so the first call in a test takes the
        // Start branch and later calls, as in the loops over classes and screens, take StartAgain.
        if (started) {
            StartAgain();
        } else {
            Start();
            started = true;
        }
        StepUntilFirstScene();
        ASSERT_EQ(Scenes::Active().Name(), "ClassSelection");
        WaitForTheLoadingScreen();
    }

    // Looks the state up in the store at each call, so a test that starts the client again does
    // not go on reading a reference from the run before.
    static Model::ClassSelectionState& Selection() { return *Store()->Get<Model::ClassSelectionState>(); }

    bool started = false;
};

TEST_F(ClassSelectionRoad, EachClassIsPickedNamedAndSentToTheTutorial) {
    // The order of the rows matters: the row number is also the index into StartClasses, so
    // Preview2 in row 1 must select StartClasses[1]. The Class column serves only to label
    // failures.
    const struct {
        std::string_view Preview;
        std::string_view Class;
        std::string_view Name;
    } classes[] = {
        {"Preview1", "warden", "Warden"}, {"Preview2", "ranger", "Ranger"}, {"Preview3", "mystic", "Mystic"}};
    // Pictures are taken in the first pass alone; the later passes differ by class and would write
    // the same picture names again.
    bool isFirst = true;
    std::size_t index = 0;
    for (const auto& [preview, config, shown] : classes) {
        SCOPED_TRACE(config);
        StartNewPlayer();
        EXPECT_TRUE(Store()->Get<State::PlayerState>()->Name.empty());
        // An id of 0 stands for no class selected, here and in the checks below.
        EXPECT_EQ(Selection().SelectedClassId.Value, 0);
        if (isFirst) {
            Testing::Picture::Take("class_selection_start");
        }

        Tap(InClassSelection(std::string("Previews/Areas/") + std::string(preview)));
        StepFrames(30);
        // Looked up after the start of this pass, and compared by id, so the test follows the
        // configured start classes and not the names in its own table.
        const Core::ClassId classId = Find<Rules::BattleConfigRegistry>()->GetSingleton().StartClasses[index];
        EXPECT_EQ(Selection().SelectedClassId, classId);
        EXPECT_TRUE(Testing::Player::FindText(shown));
        if (isFirst) {
            Testing::Picture::Take("class_selection_details");
        }

        TapText("Continue");
        StepFrames(3);
        // Continue brings up the name window first; the player's current class is checked only
        // after Confirm.
        EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ChangeName);
        if (isFirst) {
            Testing::Picture::Take("class_selection_name");
        }
        // The listener has to exist before Confirm is tapped, or the request sent by that tap
        // would go unrecorded. A new one is made in each pass, so its count starts from nothing.
        const auto requests =
            Spawn<Testing::Heard<Model::LocationMatchMakingRequest>>(StaticUIActivator::CanvasInstance());
        TapText("Confirm");
        StepFrames(3);

        // The test types no name, so Confirm alone must leave the player with one. Which name that
        // is stays unchecked.
        EXPECT_FALSE(Store()->Get<State::PlayerState>()->Name.empty());
        EXPECT_EQ(Store()->Get<State::PlayerClassState>()->CurrentClassId, classId);
        ASSERT_TRUE(requests);
        // Exactly one request may be sent, and the size is asserted before the first event is
        // read.
        ASSERT_EQ(requests->Events.size(), 1u);
        EXPECT_EQ(requests->Events[0].LocationId, Configuration::LocationConstant::TutorialCatacombId);
        isFirst = false;
        ++index;
    }
}

TEST_F(ClassSelectionRoad, TheSexSwitchAndTheBackButtonChangeOnlyWhatTheyShow) {
    StartNewPlayer();
    // A second tap on the same preview takes the selection back, which is why the id is expected
    // to be 0 after two taps.
    Tap(InClassSelection("Previews/Areas/Preview2"));
    StepFrames(10);
    Tap(InClassSelection("Previews/Areas/Preview2"));
    StepFrames(10);
    EXPECT_EQ(Selection().SelectedClassId.Value, 0);

    // The switch is tapped while no class is selected, so it has to work without the details being
    // open. Both marks are checked, since the two must change together.
    Tap(InClassSelection("ClassSelectionScreen/SexSelection/Female"));
    StepFrames(3);
    EXPECT_EQ(Store()->Get<State::PlayerState>()->Sex, State::Sex::Female);
    EXPECT_TRUE(InClassSelection("ClassSelectionScreen/SexSelection/Female/FemaleSelected").IsActiveInHierarchy());
    EXPECT_FALSE(InClassSelection("ClassSelectionScreen/SexSelection/Male/MaleSelected").IsActiveInHierarchy());

    // Selects a class again, this time to leave the details through their own button, which has to
    // clear the selection as well as hide the view.
    Tap(InClassSelection("Previews/Areas/Preview1"));
    StepFrames(10);
    Tap(InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Back"));
    StepFrames(10);
    EXPECT_EQ(Selection().SelectedClassId.Value, 0);
    EXPECT_FALSE(InClassSelection("ClassSelectionScreen/Details/DetailsView").IsActiveInHierarchy());

    // The back key closes the panel as its own control does, the name window over it first, and asks whether to
    // leave only once nothing is open.
    Tap(InClassSelection("Previews/Areas/Preview1"));
    StepFrames(10);
    TapText("Continue");
    StepFrames(3);
    // Asserted, since the key presses below are counted from an open name window: the first closes
    // it and keeps the class, the second clears the class, the third brings up the question.
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ChangeName);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);
    EXPECT_NE(Selection().SelectedClassId.Value, 0);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(Selection().SelectedClassId.Value, 0);
    EXPECT_FALSE(InClassSelection("ClassSelectionScreen/Details/DetailsView").IsActiveInHierarchy());
    // Checked before the third press, to show that the second was used up by the panel and did not
    // raise the question too.
    EXPECT_FALSE(Store()->Get<Model::YesNoNotificationState>()->IsActive);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_TRUE(Store()->Get<Model::YesNoNotificationState>()->IsActive) << "nothing is open: the game asks to leave";
}

// The chosen figure, as the camera sees it once it has gone over to it, against the left edge of the details' panel:
// in pixels of the screen.
struct Framing {
    // Screen y grows upwards here: FigureTop takes the largest y and FigureBottom the smallest.
    float FigureLeft = 0;
    float FigureRight = 0;
    float FigureTop = 0;
    float FigureBottom = 0;
    float PanelLeft = 0;
};

Framing FrameOf(const SceneObject& figure, const SceneObject& panel) {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    // The limits start inside out, so the first projected corner replaces all four of them.
    Framing framing{.FigureLeft = 1e9f, .FigureRight = -1e9f, .FigureTop = -1e9f, .FigureBottom = 1e9f};
    for (const Handle<Render::Renderer>& renderer : figure.GetComponentsInChildren<Render::Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the number choose the side on x, y and z. Corner 5 is binary
            // 101, which gives (1, -1, 1); 0 to 7 cover all eight corners. The projected box
            // encloses the mesh, so the measured figure is never smaller than the drawn one.
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vector3 point = camera->WorldToScreen(bounds.Center + sign * bounds.Extents);
            framing.FigureLeft = std::min(framing.FigureLeft, point.x);
            framing.FigureRight = std::max(framing.FigureRight, point.x);
            framing.FigureTop = std::max(framing.FigureTop, point.y);
            framing.FigureBottom = std::min(framing.FigureBottom, point.y);
        }
    }
    const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(panel);
    // Pending layout is settled before the rectangle is read, or the panel's edge could be one
    // from before the latest change.
    Canvas::Layout::Flush();
    framing.PanelLeft = rect.LocalToScreen(rect.LocalRect().Min()).x;
    return framing;
}

// The screen's horizontal reach of an object of the canvas.
std::pair<float, float> ReachOf(const SceneObject& object) {
    Canvas::Layout::Flush();
    const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(object);
    // The first value is the left edge and the second the right one; callers rely on that order
    // when they measure gaps.
    return {rect.LocalToScreen(rect.LocalRect().Min()).x, rect.LocalToScreen(rect.LocalRect().Max()).x};
}

// With the details open, the whole chosen figure stands in the clear part of the screen beside the panel, on a phone
// of 16:9 and on a long one of 20:9.
TEST_F(ClassSelectionRoad, TheChosenFigureStandsWholeBesideTheDetails) {
    // Both screens are 1080 high: 1920 / 1080 is 16:9 and 2400 / 1080 is 20:9.
    const struct {
        int Width;
        std::string_view Ratio;
    } screens[] = {{1920, "16x9"}, {2400, "20x9"}};
    for (const auto& [width, ratio] : screens) {
        // A start sets up the screen anew.
        StartNewPlayer();
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        // Stops here if the size was not taken, since the limits below would then be measured on
        // another screen.
        ASSERT_EQ(Render::Screen::Width(), width);
        for (const std::string_view stand : {"Stand1", "Stand2", "Stand3"}) {
            // The last character links a stand to its preview: "Stand2" gives '2', and so
            // "Preview2".
            const std::string preview = fmt::format("Preview{0}", stand.back());
            SCOPED_TRACE(fmt::format("{0} at {1}", preview, ratio));
            Tap(InClassSelection(fmt::format("Previews/Areas/{0}", preview)));
            // Longer than the waits in the other tests, because the camera has to arrive before
            // the figure is projected.
            StepFrames(90);
            const Framing framing = FrameOf(InClassSelection(fmt::format("Stands/{0}/MaleUnit", stand)),
                                            InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel"));
            Testing::Picture::Take(fmt::format("class_selection_details_{0}_{1}", ratio, preview));
            EXPECT_GT(framing.FigureLeft, 0);
            EXPECT_LT(framing.FigureRight, framing.PanelLeft);
            EXPECT_LT(framing.FigureTop, 1080);
            EXPECT_GT(framing.FigureBottom, 0);
            // The role follows the name of the fraction, however short or long that is.
            const std::string kind = "ClassSelectionScreen/Details/DetailsView/Panel/Description/TitleRow/Names/Kind/";
            // The icon's left edge must lie 6 to 10 pixels after the fraction's right edge: a
            // fraction ending at 300 asks for an icon between 306 and 310.
            const float fractionRight = ReachOf(InClassSelection(kind + "Fraction")).second;
            EXPECT_NEAR(ReachOf(InClassSelection(kind + "RoleIcon")).first - fractionRight, 8, 2)
                << "the gap after the fraction";
            // The text check covers the whole screen object, so it runs once, on the last stand of
            // the wide screen and while the details are still open.
            if (ratio == "20x9" && stand == "Stand3") {
                EXPECT_TRUE(Testing::Player::FindTextFaults(InClassSelection("ClassSelectionScreen")).empty());
            }
            // Closes the details so that the next stand starts from the same state as the first.
            Tap(InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Back"));
            StepFrames(30);
        }
    }
}

// Where the letters of a text end, in pixels of the screen.
float InkEndOf(Canvas::Text& text) {
    Canvas::Layout::Flush();
    float end = 0;
    for (const Canvas::TextLine& line : text.GetLayout().Lines()) {
        // Keeps the furthest end among the lines, so a wrapped label is measured by its longest
        // reach. A line with Origin.x 10, Width 200 and Indent 20 ends at 190, still in the text's
        // own space; the return converts it to the screen.
        end = std::max(end, line.Origin.x + line.Width - line.Indent);
    }
    return text.GetRect().LocalToScreen({end, 0}).x;
}

// The class selection in each language of the game, as the system's language chooses it on a first start.
struct ClassSelectionInEachLanguage : ClassSelectionRoad, testing::WithParamInterface<std::string_view> {};

// The name of every rated trait ends well before its dots, and the dots end inside the padding of the panel.
TEST_P(ClassSelectionInEachLanguage, TheNamesOfTheRatingsKeepClearOfTheirDots) {
    // Must come before the start, which is when the language is chosen, and stays a named variable
    // so that it holds until the test ends.
    const Testing::ScopedVariable language("LC_ALL", std::string(GetParam()));
    StartNewPlayer();
    Tap(InClassSelection("Previews/Areas/Preview1"));
    StepFrames(30);
    const std::string panel = "ClassSelectionScreen/Details/DetailsView/Panel";
    // The right edge of the description serves as the inner edge of the padding for the dots as
    // well.
    const float insideRight = ReachOf(InClassSelection(panel + "/Description")).second;
    for (const std::string_view trait : {"Damage", "Support", "Survival", "Mobility", "Control"}) {
        const std::string row = fmt::format("{0}/Ratings/Parameters/{1}/", panel, trait);
        Canvas::Text& name = *InClassSelection(row + "Label").GetComponent<Canvas::Text>();
        const auto [dotsLeft, dotsRight] = ReachOf(InClassSelection(row + "Level"));
        SCOPED_TRACE(name.GetText());
        // Measured from the letters and not from the label's rectangle, which may be wider than
        // its text. Letters ending at 300 need dots that start at 316 or later.
        EXPECT_GE(dotsLeft - InkEndOf(name), 16) << "the gap before the dots";
        EXPECT_LE(dotsRight, insideRight + 0.5f);
    }
    // The first two characters of the locale name the picture, "de" for "de_DE.UTF-8", so the two
    // languages do not overwrite each other.
    Testing::Picture::Take(fmt::format("class_selection_ratings_{0}", GetParam().substr(0, 2)));
}

// The empty prefix leaves the suite's name as it is. The locales run as separate tests, each with
// its own fixture and first start.
INSTANTIATE_TEST_SUITE_P(, ClassSelectionInEachLanguage, testing::Values("en_GB.UTF-8", "de_DE.UTF-8"));

} // namespace
} // namespace Orvane::Client::ClassSelection
