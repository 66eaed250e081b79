#pragma once

#include "platform/canvas/selectable.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Canvas {

// One line that the player types. Its label shows, literally, as much of it as fits around the caret. A part of it may
// be selected, as all of it by Ctrl+A or the caret moved with Shift held: what is typed or pasted then replaces it,
// Backspace and Delete take it out, Ctrl+C copies and Ctrl+X cuts it.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text; }
    // Control characters are dropped, and what is over the limit is cut off.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);

    // In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return limit; }
    void SetCharacterLimit(int value);

    // How many characters are before it. Setting it ends the selection.
    int Caret() const { return caret; }
    void SetCaret(int position);
    void MoveCaretToEnd() { SetCaret(std::numeric_limits<int>::max()); }

    // The selected characters lie from the first up to the end; both are the caret when none is selected.
    int SelectionFirst() const { return Min(anchor, caret); }
    int SelectionEnd() const { return Max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    std::string SelectedText() const;
    void SelectAll();

    bool IsEditing() const { return isEditing; }
    void StartEditing();
    void StopEditing();

    void OnPointerDown(PointerEvent& event) override;
    void OnFocusGained() override;
    void OnFocusLost() override;

    SceneEvent<const std::string&> OnChanged;
    // Enter was pressed; editing ends after it.
    SceneEvent<const std::string&> OnSubmit;
    SceneEvent<const std::string&> OnEndEdit;

protected:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void SetEditing(bool value);
    void Press(const Input::Keystroke& stroke);
    // Moves the caret, and with Shift keeps the other end of the selection where it was.
    void MoveCaret(int position, bool withShift);
    // Replaces the selection, or with none inserts at the caret.
    void ReplaceSelection(std::string_view typed);
    // Replaces the characters from `first` up to `end`, and puts the caret after what has come in.
    void Replace(int first, int end, std::string_view typed);
    void Show();
    void ShowCaret();
    void ShowSelection();

    std::string text;
    int limit = 0;
    // The first text below it unless this is set.
    Handle<Text> label;
    // Active while there is no text.
    Handle<SceneObject> placeholder;

    Handle<Graphic> caretMark;
    // Drawn just under the label, over the selected characters that it shows.
    Handle<Graphic> selectionMark;
    Color selectionColor{0.29f, 0.66f, 0.91f, 0.45f};
    int caret = 0;
    // The end of the selection that stays while the caret moves.
    int anchor = 0;
    int firstShown = 0;
    float shownWidth = 0;
    float lastStroke = 0;
    bool isEditing = false;

    ORVANE_FIELDS(text, limit, label, placeholder, selectionColor, OnChanged, OnSubmit, OnEndEdit)
    ORVANE_METHODS(SetText, StartEditing, StopEditing, SelectAll)
};

} // namespace Orvane::Canvas
