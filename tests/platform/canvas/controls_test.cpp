/*
 * Drives buttons, toggles, sliders and input fields as a player would, with taps, drags and keys
 * on controls built from markup. A test shows the markup, finds the control by name, feeds input,
 * and then reads state, drawn rectangles or recorded events. Tints fade over time, so tests step
 * past the fade before they read them. Silent setters are used throughout to tell the player's
 * changes from the program's.
 */
#include <gmock/gmock.h>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/content/instantiate.h"
#include "platform/device/clipboard.h"
#include "platform/input/feed.h"
#include "platform/input/input.h"
#include "support/canvas/canvas_test_fixture.h"

namespace Orvane::Canvas {
namespace {

using Input::Key;
using testing::ElementsAre;
namespace Player = Testing::Player;

class CanvasControls : public Testing::CanvasTest {
protected:
    // Places the field in the bottom left corner at 100 by 40, so that screen positions in a tap
    // are also positions within the field. The attributes are pasted into the tag as they are.
    InputField& ShowField(std::string_view attributes = {}) {
        Show(fmt::format(R"(<InputField name="Field" anchor="BottomLeft" size="100 40" {0}>
                              <Text name="Label" fontSize="20"/><Text as="placeholder">Name</Text>
                            </InputField>)",
                         attributes));
        return Get<InputField>("Field");
    }
};

// A button that cannot be pressed dims its label and its glyph with its plate; a press tints the plate alone.
TEST_F(CanvasControls, AButtonCallsWhatDataBindsWhileItIsInteractable) {
    // The raw string needs its x delimiter, because the onClick value contains a bracket followed
    // by a quote, which would end a plain one.
    Show(R"x(<CanvasGroup name="Group">
              <Image name="Lamp" size="10" at="0 100" active="false"/>
              <Button name="Switch" with="Image" size="200 60" onClick="Lamp.SetActive(true)">
                <Image name="Glyph" size="40 40"/>
                <Text name="Label">Light</Text>
              </Button>
            </CanvasGroup>)x");
    // The tint is read anew at each call, since it changes with the steps between.
    const auto label = [&] { return Named("Switch").FindChild("Label")->GetComponent<Text>()->CurrentTint(); };
    const auto glyph = [&] { return Named("Switch").FindChild("Glyph")->GetComponent<Image>()->CurrentTint(); };
    Get<CanvasGroup>("Group").SetInteractable(false);
    Player::TapText("Light");
    // The wait lets the fade run before the tints are read.
    StepSeconds(0.2);
    EXPECT_FALSE(Named("Lamp").IsActiveSelf());
    EXPECT_LT(Get<Image>("Switch").CurrentTint().a, 1);
    EXPECT_LT(label().a, 1) << "the label of a button that cannot be pressed stays bright";
    EXPECT_LT(glyph().a, 1) << "the glyph of a button that cannot be pressed stays bright";

    Get<CanvasGroup>("Group").SetInteractable(true);
    // A press without a release only changes the state; the lamp is checked after the release.
    Player::Press(Named("Switch"));
    EXPECT_EQ(Get<Button>("Switch").State(), SelectionState::Pressed);
    StepSeconds(0.2);
    EXPECT_EQ(label(), Colors::White) << "a press tints the label";
    Player::Release();
    StepSeconds(0.2);
    EXPECT_TRUE(Named("Lamp").IsActiveSelf());
    EXPECT_EQ(Get<Image>("Switch").CurrentTint(), Colors::White);
    EXPECT_EQ(label(), Colors::White);
    EXPECT_EQ(glyph(), Colors::White);
}

TEST_F(CanvasControls, AShortcutClicksOnlyAButtonThatIsWithinReach) {
    int clicks = 0;
    Show("<Button name='Bag' size='50' shortcut='I'/>")->GetComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    Player::HitKey(Key::I);
    EXPECT_EQ(clicks, 1);

    // An image in front of the button puts it out of reach for the shortcut as well as for the
    // pointer.
    const auto cover = Show("<Image/>");
    Player::HitKey(Key::I);
    // The cover goes first, so that only the inactive button can be why the next key does nothing.
    cover->DestroyNow();
    Named("Bag").SetActive(false);
    Player::HitKey(Key::I);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasControls, AShortcutClosesOneWindowAtATime) {
    for (const char* name : {"Front", "Back"}) {
        Show(fmt::format("<Button name='{0}' shortcut='Escape' onClick='SetActive(false)'/>", name));
    }
    // Back was shown last and would be on top. Moving Front to the end makes it the one that takes
    // the key, and the same press must not go on to Back.
    Named("Front").MoveToLastSibling();
    Player::HitKey(Key::Escape);
    EXPECT_FALSE(Named("Front").IsActiveSelf());
    EXPECT_TRUE(Named("Back").IsActiveSelf());
}

TEST_F(CanvasControls, AToggleTellsOfClicksButNotOfSilentChanges) {
    Show("<Toggle name='Box' size='50'><Image as='onMark'/></Toggle>");
    auto& toggle = Get<Toggle>("Box");
    std::vector<bool> changes;
    toggle.OnChanged.Subscribe([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(Named("onMark").IsActiveSelf());

    // The mark follows the silent change although no listener hears of it. Setting the same value
    // again is no change either, so the tap that turns the toggle off is the only event.
    toggle.SetOnSilently(true);
    EXPECT_TRUE(Named("onMark").IsActiveSelf());
    toggle.SetOn(true);
    Player::Tap(toggle);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(CanvasControls, ASliderFollowsThePointerWithinItsLimits) {
    Show(R"(<Slider name="Slider" anchor="BottomLeft" size="200 40" min="10" max="30" wholeNumbers="true">
              <Image as="bar"/><Image as="knob" size="40"/>
            </Slider>)");
    auto& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.OnChanged.Subscribe([&](float value) { values.push_back(value); });

    // 102 of 200 pixels over a range from 10 to 30 is 20.2, which rounds to 20 and fills 100
    // pixels of the bar.
    Player::Tap({102, 20});
    EXPECT_EQ(ScreenRectOf("bar").Width, 100);
    // The knob is centred at 100 and is grabbed 15 pixels to the right of that. The offset is
    // kept, so the press changes nothing and the pointer at 165 means 150, which is 25. Leaving
    // the slider's height does not end the drag, and 900 stops at 30.
    Player::Press({115, 20});
    Player::Move({165, 300});
    Player::Move({900, 20});
    Player::Release();
    slider.SetValueSilently(28);
    // The new range pulls 28 down to 5, and unlike the silent change before it this one is told to
    // listeners.
    slider.SetRange(0, 5);
    EXPECT_THAT(values, ElementsAre(20, 25, 30, 5));
    EXPECT_EQ(ScreenRectOf("knob").Center().x, 200);
}

TEST_F(CanvasControls, AFieldEditsAtItsCaretUpToItsLimit) {
    InputField& field = ShowField("limit='6'");
    std::vector<std::string> submitted;
    field.OnSubmit.Subscribe([&](const std::string& text) { submitted.push_back(text); });
    // Nothing is being edited yet, so these characters are lost.
    Player::Type("ignored");
    Player::Tap(field);
    EXPECT_TRUE(Input::IsTextEntryOn());

    Player::Type("<b>\nя");
    // The line break is dropped and the tag is shown as typed instead of being read as markup.
    EXPECT_TRUE(Player::FindText("<b>я"));
    EXPECT_FALSE(Player::FindText("Name"));
    // The caret steps before the last letter, so Backspace removes the closing bracket and leaves
    // three characters.
    Player::HitKey(Key::Left);
    Player::HitKey(Key::Backspace);
    // The limit counts UTF-16 units: three are there, the first new character makes four and the
    // emoji six, so xyz no longer fits.
    Player::Type("界😀xyz");
    Player::HitKey(Key::Home);
    Player::HitKey(Key::Delete);
    Player::HitKey(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("b界😀я"));
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(CanvasControls, AFieldTakesAPasteAsOneLine) {
    InputField& field = ShowField();
    field.StartEditing();
    Clipboard::SetText("one\r\ntwo");
    // Control stays held through the next key, which is what turns V into a paste.
    Input::Feed::PressKey(Key::Control);
    Player::HitKey(Key::V);
    EXPECT_EQ(field.GetText(), "onetwo");
}

// Ctrl+A selects the whole text, shown under the label's characters; what is typed or pasted then replaces it, and
// within the limit counts what it replaces out. Shift moves the caret with the selection's other end kept, an arrow
// alone ends the selection at its end, and Ctrl+C and Ctrl+X copy and cut it.
TEST_F(CanvasControls, AFieldSelectsAllWithControlAAndReplacesWhatIsSelected) {
    InputField& field = ShowField("limit='6'");
    // Holds one key while another is hit, lets it go, and steps a frame so that the control has
    // dealt with it.
    const auto chord = [](Key held, Key key) {
        Input::Feed::PressKey(held);
        Player::HitKey(key);
        Input::Feed::ReleaseKey(held);
        StepFrame();
    };
    field.StartEditing();
    Player::Type("Halden");
    chord(Key::Control, Key::A);
    EXPECT_EQ(field.SelectedText(), "Halden");
    const Rect selection = ScreenRectOf("Selection");
    Text& label = Get<Text>("Label");
    // Box 6 lies just past the last of the six letters, so the distance between the two left edges
    // is the width of the text.
    EXPECT_NEAR(selection.Width, label.CharacterBox(6).Min().x - label.CharacterBox(0).Min().x, 0.5);
    EXPECT_GT(selection.Width, 40);
    EXPECT_LT(Named("Selection").SiblingIndex(), label.Owner().SiblingIndex()) << "the selection hides the characters";

    // Seven characters against a limit of 6: with the selected six counted out, the first six fit
    // and only the exclamation mark is cut.
    Clipboard::SetText("Wrenna!");
    chord(Key::Control, Key::V);
    EXPECT_EQ(field.GetText(), "Wrenna") << "the paste went in beside the selection, or counted it against the limit";
    EXPECT_FALSE(field.HasSelection());
    EXPECT_FALSE(Get<Image>("Selection").IsEnabled());

    chord(Key::Control, Key::A);
    Player::HitKey(Key::Left);
    EXPECT_EQ(field.Caret(), 0);
    EXPECT_FALSE(field.HasSelection());
    // From the start, End selects everything and Home brings the caret back to the kept end, so
    // nothing is left between them.
    chord(Key::Shift, Key::End);
    chord(Key::Shift, Key::Home);
    EXPECT_FALSE(field.HasSelection()) << "the caret came back to where the selection began";
    // The caret moves to 1, and two shifted steps take it to 3, which selects the second and third
    // letters of "Wrenna".
    Player::HitKey(Key::Right);
    chord(Key::Shift, Key::Right);
    chord(Key::Shift, Key::Right);
    EXPECT_EQ(field.SelectedText(), "re");
    chord(Key::Control, Key::C);
    EXPECT_EQ(Clipboard::GetText(), "re");
    chord(Key::Control, Key::X);
    EXPECT_EQ(field.GetText(), "Wnna");
    // After the cut the caret stands where the removed text began.
    EXPECT_EQ(field.Caret(), 1);

    chord(Key::Control, Key::A);
    Player::Type("T");
    EXPECT_EQ(field.GetText(), "T") << "typing did not replace the selection";
    chord(Key::Control, Key::A);
    Player::HitKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "");

    // Both keys pressed and let go within one frame, as a quick hand or a script does, still make the chord.
    Player::Type("Mira");
    for (const auto& [key, down] :
         {std::pair{Key::Control, true}, {Key::A, true}, {Key::A, false}, {Key::Control, false}}) {
        down ? Input::Feed::PressKey(key) : Input::Feed::ReleaseKey(key);
    }
    StepFrame();
    EXPECT_EQ(field.SelectedText(), "Mira");

    // Editing ends the selection, and a field taken up again starts with none.
    Player::Type("Oswin");
    // There has to be a selection here, or the checks after StopEditing would pass without showing
    // anything.
    chord(Key::Control, Key::A);
    field.StopEditing();
    EXPECT_FALSE(Get<Image>("Selection").IsEnabled());
    field.StartEditing();
    EXPECT_FALSE(field.HasSelection());
}

TEST_F(CanvasControls, AFieldScrollsToItsCaretAndSurvivesAListenerThatRewritesIt) {
    InputField& field = ShowField();
    field.StartEditing();
    Player::Type("あいうえおかき");
    // Five characters of 20 pixels fit into the width of 100. With the caret at the end of seven,
    // the first two are scrolled out.
    EXPECT_EQ(Get<Text>("Label").GetText(), "うえおかき");
    // 38 pixels are nearest to the boundary at 40, two characters into the visible part. With the
    // two that are scrolled out, the caret is at 4.
    Player::Tap({38, 20});
    EXPECT_EQ(field.Caret(), 4);
    EXPECT_NEAR(ScreenRectOf("Caret").X, 40, 0.01);

    int changes = 0;
    // The listener rewrites the text silently, so it does not call itself again. The caret was
    // beyond the new text and has to come back to its end at 2.
    field.OnChanged.Subscribe([&](const std::string&) {
        ++changes;
        field.SetTextSilently("ok");
    });
    Player::Type("!");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(field.Caret(), 2);
    // The markup has no images, so the field made these two itself. Its copy brings them along and
    // must not make another pair.
    EXPECT_EQ(Instantiate(field, canvas)->GetComponentsInChildren<Image>().size(), 2u) << "the caret and the selection";

    // A field that is switched off while editing must also end the text entry, or typing would
    // still be directed at it.
    Named("Field").SetActive(false);
    EXPECT_FALSE(Input::IsTextEntryOn());
}

} // namespace
} // namespace Orvane::Canvas
