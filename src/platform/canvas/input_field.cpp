/*
 * Edits one line of text held as UTF-8, while the caret, the anchor and the shown window count
 * characters. Gaining focus starts editing and losing it ends it; in between, OnLateFrame feeds
 * keystrokes to Press or ReplaceSelection. Edits go through Replace to SetText, which cleans the
 * text, clamps the caret and emits OnChanged. Changes of text and caret end in Show, which picks
 * the slice that fits the label and then places the caret and selection marks over it.
 */
#include "platform/canvas/input_field.h"

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/text/unicode.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointers.h"
#include "platform/device/clipboard.h"
#include "platform/input/input.h"

namespace Orvane::Canvas {
namespace {

constexpr const char* CaretName = "Caret";
constexpr const char* SelectionName = "Selection";
constexpr float CaretWidth = 0.08f; // ems
constexpr float BlinkSeconds = 1;

// Newlines and tabs go too, which keeps the text on one line whatever is pasted.
std::string WithoutControls(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7F; });
    return ToUtf8(characters);
}

int CountOf(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

// Positions are characters, not bytes. `first` must not be past the end of the text, or substr
// throws; an `end` beyond it is cut to the length.
std::string Slice(std::string_view text, int first, int end = std::numeric_limits<int>::max()) {
    return ToUtf8(ToUtf32(text).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
}

} // namespace

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    // The comparison comes after cleaning and cutting, so a value that ends up as the same text
    // emits nothing.
    SetTextSilently(value);
    if (text != before) {
        OnChanged.Emit(std::string(text));
    }
}

void InputField::SetTextSilently(std::string_view value) {
    const std::string line = WithoutControls(value);
    text = limit > 0 ? CutToUtf16Length(line, limit) : line;
    // The text may have become shorter, so the caret is clamped again. This also ends the
    // selection and redraws.
    SetCaret(caret);
}

void InputField::SetCharacterLimit(int value) {
    limit = value;
    SetText(std::string(text));
}

void InputField::SetCaret(int position) {
    caret = Clamp(position, 0, CountOf(text));
    anchor = caret;
    // Restarts the blink, so that the caret is visible right after it moves.
    lastStroke = Clock::UnscaledTime();
    Show();
}

std::string InputField::SelectedText() const {
    return Slice(text, SelectionFirst(), SelectionEnd());
}

void InputField::SelectAll() {
    anchor = 0;
    caret = CountOf(text);
    lastStroke = Clock::UnscaledTime();
    Show();
}

void InputField::MoveCaret(int position, bool withShift) {
    if (!withShift) {
        return SetCaret(position);
    }
    // The anchor is left alone, so the selection grows or shrinks between it and the caret.
    caret = Clamp(position, 0, CountOf(text));
    lastStroke = Clock::UnscaledTime();
    Show();
}

void InputField::StartEditing() {
    // Only the focus is asked for here; isEditing is set in OnFocusGained.
    if (Responds()) {
        Pointers::SetFocus(&Owner());
    }
}

void InputField::StopEditing() {
    if (HasFocus()) {
        Pointers::SetFocus(nullptr);
    }
}

void InputField::OnFocusGained() {
    Selectable::OnFocusGained();
    SetEditing(IsInteractable());
}

void InputField::OnFocusLost() {
    Selectable::OnFocusLost();
    SetEditing(false);
}

void InputField::SetEditing(bool value) {
    // Losing focus and being disabled both lead here, and only the first of them emits OnEndEdit.
    if (!Change(isEditing, value)) {
        return;
    }
    Input::SetTextEntry(value);
    // Editing starts behind the last character. When it ends, caret 0 scrolls the label back to
    // the beginning of the text.
    value ? MoveCaretToEnd() : SetCaret(0);
    if (!value) {
        OnEndEdit.Emit(std::string(text));
    }
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const auto point = label->GetRect().ScreenToLocal(event.Position);
    if (!isEditing || !point) {
        return;
    }
    // Counts the shown characters whose middle lies left of the pointer, so a press on the right
    // half of a character puts the caret after it. With firstShown 3 and two such characters, the
    // caret becomes 5.
    int before = 0;
    while (before < label->CharacterCount() && label->CharacterBox(before).Center().x < point->x) {
        ++before;
    }
    SetCaret(firstShown + before);
}

void InputField::OnInstantiated() {
    label = label ? label : GetComponentInChildren<Text>(true);
    if (!label) {
        throw InvalidOperationException("{0} has no text to show what is typed", ToString());
    }
    // Show measures the text as distances along one line, which wrapping would break.
    label->SetWraps(false);

    // A copy of a field that has been shown brings its caret and its selection along.
    const Handle<SceneObject> existing = label->Owner().FindChild(CaretName);
    caretMark =
        existing ? existing->GetComponent<Image>() : SceneObject::Create(CaretName, label)->AddComponent<Image>();
    caretMark->SetTakesPointer(false);
    // Tied to the lower left corner, from which ShowCaret measures its offsets.
    caretMark->GetRect().SetAnchors(Anchors::At(0, 0));

    // Under the label, so that the selected characters are drawn over it: the label's sibling just before it.
    const Handle<SceneObject> holder = label->Owner().Parent();
    const Handle<SceneObject> selected = holder ? holder->FindChild(SelectionName) : nullptr;
    selectionMark = selected ? selected->GetComponent<Image>()
                             : SceneObject::Create(SelectionName, holder ? SceneParent(holder) : SceneParent(label))
                                   ->AddComponent<Image>();
    if (!selected && holder) {
        selectionMark->Owner().SetSiblingIndex(label->Owner().SiblingIndex());
    }
    selectionMark->SetTakesPointer(false);
    selectionMark->GetRect().SetAnchors(Anchors::At(0, 0));
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    SetEditing(false);
}

void InputField::OnLateFrame() {
    // The slice was chosen for the old width, so a resized label needs a new one even when the
    // text is the same.
    if (label && label->GetRect().Width() != shownWidth) {
        Show();
    }
    if (isEditing && !IsInteractable()) {
        StopEditing();
    }
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Asked again for each stroke, because an earlier one in the same frame, such as Enter,
        // can end the editing.
        if (isEditing) {
            stroke.Key ? Press(stroke) : ReplaceSelection(stroke.Text);
        }
    }
    if (isEditing) {
        // Visible for the first half of each period since the last stroke: 1.3 seconds after it
        // the remainder is 0.3 and the caret shows, at 1.7 it is hidden.
        caretMark->SetEnabled(Wrap(Clock::UnscaledTime() - lastStroke, BlinkSeconds) < BlinkSeconds / 2);
    }
}

void InputField::Press(const Input::Keystroke& stroke) {
    using Input::Key;
    const bool withControl = stroke.WithControl;
    const bool withShift = stroke.WithShift;
    switch (*stroke.Key) {
    case Key::Backspace:
        // At the start of the text the range is empty, so nothing is removed and OnChanged stays
        // quiet.
        return HasSelection() ? ReplaceSelection("") : Replace(Max(caret - 1, 0), caret, "");
    case Key::Delete:
        return HasSelection() ? ReplaceSelection("") : Replace(caret, Min(caret + 1, CountOf(text)), "");
    case Key::Left:
        // Without Shift, an arrow first collapses the selection to its edge on that side instead
        // of moving by one: with 2 to 5 selected, Left goes to 2 and Right to 5.
        if (HasSelection() && !withShift) {
            return SetCaret(SelectionFirst());
        }
        return MoveCaret(caret - 1, withShift);
    case Key::Right:
        if (HasSelection() && !withShift) {
            return SetCaret(SelectionEnd());
        }
        return MoveCaret(caret + 1, withShift);
    case Key::Home:
        return MoveCaret(0, withShift);
    case Key::End:
        return MoveCaret(CountOf(text), withShift);
    case Key::A:
        return withControl ? SelectAll() : void();
    case Key::C:
        return withControl && HasSelection() ? Clipboard::SetText(SelectedText()) : void();
    case Key::X:
        if (withControl && HasSelection()) {
            // Copied first, since the replacement ends the selection.
            Clipboard::SetText(SelectedText());
            ReplaceSelection("");
        }
        return;
    case Key::V:
        // An empty clipboard has to be stopped here, because ReplaceSelection takes an empty text
        // as a deletion.
        if (const std::string pasted = withControl ? Clipboard::GetText() : std::string(); !pasted.empty()) {
            ReplaceSelection(pasted);
        }
        return;
    case Key::Enter:
        // Listeners get the text while the field is still being edited; OnEndEdit comes after.
        OnSubmit.Emit(std::string(text));
        return StopEditing();
    case Key::Escape:
        return StopEditing();
    default:
        return;
    }
}

// A stroke that brings only control characters, dropped, leaves the selection as it is.
void InputField::ReplaceSelection(std::string_view typed) {
    if (HasSelection() && !typed.empty() && WithoutControls(typed).empty()) {
        return;
    }
    Replace(SelectionFirst(), SelectionEnd(), typed);
}

// The characters on both sides are kept and only the new text is cut to the limit. With limit 5,
// "abcd" and the caret at 2, pasting "xyz" leaves room for one unit and gives "abxcd"; cutting the
// joined text instead would lose the tail.
void InputField::Replace(int first, int end, std::string_view typed) {
    const std::string head = Slice(text, 0, first);
    const std::string tail = Slice(text, end);
    std::string inserted = WithoutControls(typed);
    if (limit > 0) {
        inserted.resize(CutToUtf16Length(inserted, Max(limit - Utf16Length(head) - Utf16Length(tail), 0)).size());
    }
    // Set before the text, because SetText clamps and draws this caret, and listeners of OnChanged
    // then find it in its new place.
    caret = first + CountOf(inserted);
    anchor = caret;
    SetText(head + inserted + tail);
}

// Chooses the characters from firstShown up to endShown that the label displays. The whole text is
// put into the label first, only to measure it. With characters 10 wide, room for 45, ten
// characters and the caret at 7, firstShown moves from 0 to 3, since 40 fits and 50 does not, and
// characters 3 to 6 are shown.
void InputField::Show() {
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
    // Until OnInstantiated has made the caret mark, the text is only stored; OnEnabled calls Show
    // again.
    if (!label || !caretMark) {
        return;
    }
    shownWidth = label->GetRect().Width();
    label->SetLiteral(text);

    const TextLayout& whole = label->GetLayout();
    const int count = label->CharacterCount();
    const float room = label->TextArea().Width;
    const auto fits = [&](int first, int end) {
        return whole.CharacterStart(end) - whole.CharacterStart(first) <= room;
    };
    // A caret that has moved left of the window pulls the window back with it.
    firstShown = Min(firstShown, caret);
    while (firstShown < caret && !fits(firstShown, caret)) {
        ++firstShown;
    }
    // Goes back as long as everything up to the end of the text still fits, so that no room is
    // left empty after a deletion or a widening.
    while (firstShown > 0 && fits(firstShown - 1, count)) {
        --firstShown;
    }
    int endShown = caret;
    while (endShown < count && fits(firstShown, endShown + 1)) {
        ++endShown;
    }
    label->SetLiteral(Slice(text, firstShown, endShown));
    // Both marks read the character boxes of the label, so they can be placed only after it has
    // its slice.
    ShowCaret();
    ShowSelection();
}

void InputField::ShowCaret() {
    // The label holds only the slice, so its index 0 is character firstShown of the text.
    const Rect box = label->CharacterBox(caret - firstShown);
    const Vector2 corner = box.Min() - label->GetRect().LocalRect().Min();
    caretMark->GetRect().SetOffsets(corner, corner + Vector2(label->FontSize() * CaretWidth, box.Height));
    caretMark->SetColor(label->GetColor());
    caretMark->SetEnabled(isEditing);
}

// Over the selected characters that the label shows, from where the caret would stand before the first of them to
// where it would stand after the last.
void InputField::ShowSelection() {
    if (!selectionMark) {
        return;
    }
    const int shown = label->CharacterCount();
    // The selection may reach out of the window on either side. With 2 to 9 selected, firstShown 4
    // and five characters shown, the mark covers 0 to 5.
    const int first = Clamp(SelectionFirst() - firstShown, 0, shown);
    const int end = Clamp(SelectionEnd() - firstShown, 0, shown);
    const Handle<SceneObject> parent = selectionMark->Owner().Parent();
    const RectTransform* holder = parent ? RectTransform::Of(*parent) : nullptr;
    if (!isEditing || first >= end || !holder) {
        selectionMark->SetEnabled(false);
        return;
    }
    const Rect from = label->CharacterBox(first);
    const Rect to = label->CharacterBox(end);
    const RectTransform& own = label->GetRect();
    // The mark normally lies beside the label, not in it, so the corners go from the label's space
    // through the screen into that of the mark's parent.
    const std::optional<Vector2> low = holder->ScreenToLocal(own.LocalToScreen({from.Min().x, from.Min().y}));
    const std::optional<Vector2> high = holder->ScreenToLocal(own.LocalToScreen({to.Min().x, from.Max().y}));
    if (!low || !high) {
        selectionMark->SetEnabled(false);
        return;
    }
    const Vector2 corner = holder->LocalRect().Min();
    // The conversion can swap low and high, for instance under a rotation, so the corners are
    // sorted anew for each axis.
    selectionMark->GetRect().SetOffsets(glm::min(*low, *high) - corner, glm::max(*low, *high) - corner);
    selectionMark->SetColor(selectionColor);
    selectionMark->SetEnabled(true);
}

} // namespace Orvane::Canvas
