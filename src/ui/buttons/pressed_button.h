#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/scene/routine.h"

namespace Orvane::UI {

using UIButtonSelectionState = Canvas::SelectionState;

// A button that also reports presses, releases, long taps and the changes of its state.
class PressedButton : public Canvas::Button {
public:
    PressedButton();

    bool IsPointerOver() const { return isPointerOver; }

    void OnPointerDown(Canvas::PointerEvent& event) override;
    void OnPointerUp(Canvas::PointerEvent& event) override;
    void OnPointerEnter(Canvas::PointerEvent& event) override;
    void OnPointerExit(Canvas::PointerEvent& event) override;

    SceneEvent<Canvas::PointerEvent&> PointerDown;
    SceneEvent<Canvas::PointerEvent&> PointerUp;
    // A click whose pointer never left the button.
    SceneEvent<> OnClickWithoutExit;
    // It does not take the place of the click.
    SceneEvent<> OnLongTap;
    Signal<UIButtonSelectionState> OnStateTransition;

protected:
    void OnStateChanged(Canvas::SelectionState state, bool isInstant) override;
    void OnDisabled() override;
    // A key is a finger that presses the button and lets go at once, so that those who listen to presses hear it.
    void OnShortcutPressed() override;

private:
    Routine WaitForLongTap();

    bool handleLongTap = false;
    float longTapDelay = 0.35f;

    bool isPointerOver = false;
    bool isHeld = false;
    bool isOnClickWithoutExitAvailable = false;
    Routine longTap;

    ORVANE_FIELDS((PointerDown, "onPointerDown"), (PointerUp, "onPointerUp"), OnClickWithoutExit, OnLongTap,
                  handleLongTap, longTapDelay)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::PressedButton)
