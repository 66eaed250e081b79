/*
 * Plays taps, drags, hovers and key presses and checks which objects hear of them and in what
 * order. Handler components write the name of their object and the event into one journal that the
 * fixture owns, and each check takes the entries noted since the last. Other tests ask for the
 * objects under a point directly. All of them start from the same panel with two images, A and B,
 * and an icon within A.
 */
#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/pointers.h"
#include "platform/input/feed.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/expected_log.h"
#include "support/render/stage.h"

namespace Orvane::Canvas {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Player = Testing::Player;

using Journal = std::vector<std::string>;

// Base of the handlers below. It holds a reference to the journal, so entries of different objects
// end up in one sequence.
struct Witness : Component {
    explicit Witness(Journal& journal) : journal(journal) {}

    void Note(std::string_view what) {
        const std::string entry = fmt::format("{0} {1}", Owner().Name(), what);
        // Repeats in a row count once, so a drag gives one entry however many steps it takes.
        // After another entry the same one is noted again.
        if (journal.empty() || journal.back() != entry) {
            journal.push_back(entry);
        }
    }

    Journal& journal;
};

struct Presses final : Witness, IPressHandler, IClickHandler {
    using Witness::Witness;
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& event) override { Note(event.IsPrimary() ? "click" : "other click"); }
};

struct Drags final : Witness, IDragHandler, IDropHandler {
    using Witness::Witness;
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    // Names the object that handles the drag, not the one under the pointer when it began: a drag
    // from Icon is noted as A.
    void OnDrop(PointerEvent& event) override { Note("gets " + event.Dragged->Name()); }
};

struct Hovers final : Witness, IHoverHandler {
    using Witness::Witness;
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

class CanvasPointers : public Testing::CanvasTest {
protected:
    CanvasPointers() {
        // A covers x 0 to 100 and B 200 to 300, both y 0 to 100. Icon lies over the middle of A,
        // so a tap there has to bubble up.
        Show(R"(<Image name="Panel">
                  <Image name="A" anchor="BottomLeft" size="100"><Image name="Icon" margin="20"/></Image>
                  <Image name="B" anchor="BottomLeft" size="100" at="200 0"/>
                </Image>)");
    }

    template <class Handler>
    void Watch(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Named(name).AddComponent<Handler>(journal);
        }
    }

    // Empties the journal as well, so each check sees only what is new.
    Journal Seen() { return std::exchange(journal, {}); }

    static Journal HitsAt(const Vector2& point) {
        std::vector<Handle<SceneObject>> hits;
        Pointers::Raycast(point, hits);
        Journal names;
        std::ranges::transform(hits, std::back_inserter(names), [](const auto& hit) { return hit->Name(); });
        return names;
    }

    Journal journal;
};

TEST_F(CanvasPointers, APressBubblesUpAndIsCaptured) {
    Watch<Presses>({"A", "B"});
    Player::Tap(Named("Icon"));
    EXPECT_THAT(Seen(), ElementsAre("A down", "A up", "A click"));

    // Released over another object, the press ends without a click.
    Player::Drag(Named("A"), Named("B"));
    EXPECT_THAT(Seen(), ElementsAre("A down", "A up"));

    Player::Hover(Named("B"));
    Player::HitKey(Input::Key::MouseRight);
    EXPECT_THAT(Seen(), ElementsAre("B down", "B up", "B other click"));

    Player::Press(Named("A"));
    // A press that is cut off gets its up but no click.
    Input::Feed::ReleaseAll();
    StepFrames(2);
    EXPECT_THAT(Seen(), ElementsAre("A down", "A up"));
}

TEST_F(CanvasPointers, ADragTakesOverFromAPressAndEndsInADrop) {
    Watch<Presses>({"Icon"});
    Watch<Drags>({"A", "B"});
    // Five pixels are too few for a drag, so this stays a click.
    Player::Drag({50, 50}, {55, 50});
    EXPECT_THAT(Seen(), ElementsAre("Icon down", "Icon up", "Icon click"));

    // Once A's drag begins, Icon gets its up and no click. The drop comes before the end.
    Player::Drag(Named("Icon"), Named("B"));
    EXPECT_THAT(Seen(), ElementsAre("Icon down", "A begin", "Icon up", "A drag", "B gets A", "A end"));
}

TEST_F(CanvasPointers, FingersAreIndependent) {
    Watch<Drags>({"A"});
    Watch<Presses>({"B"});
    Player::Press(Named("A"), 1);
    Player::Move({50, 300}, 2, 1);
    Player::Press(Named("B"), 2);
    // Finger 1 goes on dragging A while finger 2 holds B. B's entry stands between, so the drag is
    // noted a second time.
    Player::Move({50, 400}, 1, 1);
    Player::Release(2);
    Player::Release(1);
    EXPECT_THAT(Seen(), ElementsAre("A begin", "A drag", "B down", "A drag", "B up", "B click", "A end"));
}

TEST_F(CanvasPointers, HoverReachesEveryObjectAbove) {
    Watch<Hovers>({"Panel", "A", "B"});
    // Objects are entered from the inside outwards, and the end of the touch leaves them all.
    Player::Tap(Named("Icon"));
    EXPECT_THAT(Seen(), ElementsAre("A enter", "Panel enter", "A exit", "Panel exit"));

    Player::Hover(Named("A"));
    // Icon lies within A, so moving onto it changes nothing, and moving on to B leaves A but not
    // the panel.
    Player::Hover(Named("Icon"));
    Player::Hover(Named("B"));
    EXPECT_THAT(Seen(), ElementsAre("A enter", "Panel enter", "A exit", "B enter"));
}

TEST_F(CanvasPointers, ARayListsWhatIsHitFromTheFront) {
    // The mask cuts Masked down to 60 pixels. Faded can be hit although its group is transparent
    // and not interactable, while the text is no target.
    Show(R"(<Mask anchor="BottomLeft" size="60">
              <Image name="Masked" size="500"/>
              <Image name="Below" UICanvas.order="-1"/>
              <Text text="no pointer"/>
              <CanvasGroup name="Group" alpha="0" interactable="false"><Image name="Faded"/></CanvasGroup>
            </Mask>)");
    ShowAlone(
        "<UICanvas name='Top' order='5'><HitArea name='Corner' anchor='BottomLeft' size='30' reach='60'/></UICanvas>");
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Corner", "Faded", "Masked", "Icon", "A", "Panel", "Below"));
    // Here the point lies outside the mask, which cuts off Below too although that has a canvas of
    // its own, and beyond the reach of Corner.
    EXPECT_THAT(HitsAt({90, 50}), ElementsAre("A", "Panel"));
    // The middle of A is covered by Corner, and the player refuses to tap what cannot be reached.
    EXPECT_THROW(Player::Tap(Named("A")), InvalidOperationException);

    Get<CanvasGroup>("Group").SetBlocksPointer(false);
    Get<UICanvas>("Top").SetEnabled(false);
    // At scale 0 A has no area left, nor has Icon within it.
    Get<RectTransform>("A").SetLocalScale(Vector3(0));
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Masked", "Panel", "Below"));

    canvas->SetEnabled(false);
    EXPECT_THAT(HitsAt({50, 50}), IsEmpty());
}

TEST_F(CanvasPointers, ACanvasInTheWorldIsHitThroughTheCamera) {
    // The panel fills the screen and would be hit as well.
    Named("Panel").SetActive(false);
    Testing::AddCamera({3, 4, -10}, {0, 0, 0});
    ShowAlone(R"(<UICanvas space="World" position="2 1 3" scale="0.01" size="400">
                   <Image name="Sign" anchor="TopLeft" size="50"/>
                 </UICanvas>)");
    // The canvas is 4 units wide around (2, 1), so its top left corner is at (0, 3) and the middle
    // of the sign, 0.5 wide, at (0.25, 2.75).
    const Vector2 point(Render::Camera::Main()->WorldToScreen({0.25f, 2.75f, 3}));

    EXPECT_THAT(HitsAt(point), ElementsAre("Sign"));
    EXPECT_THAT(HitsAt(point + Vector2(40, 0)), IsEmpty());
}

// The remains' cross lay over the minimap: a tap on it a moment after Take all had closed them asked "Leave?".
TEST_F(CanvasPointers, APressWhereAWindowJustWentReachesNothingUntilItsShieldRunsOut) {
    Show(R"(<Image name="Window" anchor="BottomLeft" size="300 100">
              <Image name="Cross" anchor="BottomLeft" size="100" at="200 0"/>
            </Image>)");
    // The button is added before the witness and closes the window in its click, so the witness on
    // Cross never notes a click.
    Named("Cross").AddComponent<Button>()->OnClick.Subscribe([&] {
        Named("Window").SetActive(false);
        Pointers::Shield(Named("Window").GetComponent<RectTransform>(), 0.5);
    });
    Watch<Presses>({"Cross", "B"});
    Watch<Drags>({"B"});

    Player::Tap(Named("Cross"));
    ASSERT_FALSE(Named("Window").IsActiveSelf());
    EXPECT_THAT(Seen(), ElementsAre("Cross down", "Cross up"));
    Player::Tap({250, 50});
    // B watches drags too, so one that starts on the shield and leaves it must not reach B either.
    Player::Drag({250, 50}, {250, 400});
    EXPECT_THAT(Seen(), IsEmpty());

    Clock::Advance(0.5);
    Player::Tap({250, 50});
    EXPECT_THAT(Seen(), ElementsAre("B down", "B up", "B click"));

    // The shield gives way to the window shown again, and to what opens over it on a canvas drawn in front.
    Pointers::Shield(Named("Window").GetComponent<RectTransform>(), 10);
    Named("Window").SetActive(true);
    // This tap runs the button's handler again, which closes the window and sets up a shield once
    // more.
    Player::Tap(Named("Cross"));
    EXPECT_THAT(Seen(), ElementsAre("Cross down", "Cross up")) << "the window shown again took no tap";
    const Handle<SceneObject> over =
        ShowAlone(R"(<UICanvas order="5"><Image name="Over" anchor="Stretch"/></UICanvas>)");
    Watch<Presses>({"Over"});
    Player::Tap({250, 50});
    EXPECT_THAT(Seen(), ElementsAre("Over down", "Over up", "Over click")) << "what opened over the window";
    over->DestroyNow();
    Player::Tap({250, 50});
    EXPECT_THAT(Seen(), IsEmpty()) << "once what opened over the window went, the shield held again";

    Named("Window").SetActive(true);
    Pointers::Shield(Named("Window").GetComponent<RectTransform>(), 10);
    // The shield has 10 seconds to run but is bound to the window's rectangle, and ends with it.
    Named("Window").DestroyNow();
    Player::Tap({250, 50});
    EXPECT_THAT(Seen(), ElementsAre("B down", "B up", "B click")) << "a shield whose area is gone";
}

TEST_F(CanvasPointers, AHandlerMayDestroyItsObjectOrThrow) {
    Watch<Hovers>({"Panel"});
    // A goes in the middle of its own click, so the witness added after the button hears no click
    // from it.
    Named("A").AddComponent<Button>()->OnClick.Subscribe([&] { Named("A").DestroyNow(); });
    // The exception is logged and does not stop the event: B still notes its click, and the panel
    // its exit.
    Named("B").AddComponent<Button>()->OnClick.Subscribe([] { throw InvalidOperationException("Broken button"); });
    Watch<Presses>({"A", "B"});
    const Testing::ExpectedLog error(LogLevel::Error, "Broken button");

    Player::Tap(Named("A"));
    Player::Tap(Named("B"));
    EXPECT_THAT(Seen(), ElementsAre("Panel enter", "A down", "A up", "Panel exit", "Panel enter", "B down", "B up",
                                    "B click", "Panel exit"));
}

} // namespace
} // namespace Orvane::Canvas
