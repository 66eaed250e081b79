#pragma once

#include "platform/canvas/selectable.h"
#include "platform/canvas/text.h"
#include "platform/input/key.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Canvas {

// One line that the player types. Its label shows, literally, as much of it as fits around the caret.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text; }
    // Control characters are dropped, and what is over the limit is cut off.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);

    // In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return limit; }
    void SetCharacterLimit(int value);

    // How many characters are before it.
    int Caret() const { return caret; }
    void SetCaret(int position);
    void MoveCaretToEnd() { SetCaret(std::numeric_limits<int>::max()); }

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
    void Press(Input::Key key);
    // Replaces the characters from `first` up to `end`, and puts the caret after what has come in.
    void Replace(int first, int end, std::string_view typed);
    void Show();
    void ShowCaret();

    std::string text;
    int limit = 0;
    // The first text below it unless this is set.
    Handle<Text> label;
    // Active while there is no text.
    Handle<SceneObject> placeholder;

    Handle<Graphic> caretMark;
    int caret = 0;
    int firstShown = 0;
    float shownWidth = 0;
    float lastStroke = 0;
    bool isEditing = false;

    ORVANE_FIELDS(text, limit, label, placeholder, OnChanged, OnSubmit, OnEndEdit)
    ORVANE_METHODS(SetText, StartEditing, StopEditing)
};

} // namespace Orvane::Canvas
