#pragma once

#include "platform/base/types/described_once.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/drop_down/drop_down_element.h"
#include "ui/input/screen_input.h"
#include "ui/screens/back_trace_target.h"

namespace Orvane::UI {

struct DropDownCurrentState {
    SharedList<DropDownElement> DropDownElements;
    int SelectedIndex = 0;
    Ref<IScreenInput> ScreenInput;
    Callback<void(int)> OnClick;
};

struct DropDownInternalState {
    bool IsOpeden = false;
};

// A button that opens a list to choose from. A choice or a press elsewhere closes it; the selection changes only when
// the owner answers OnClick with a new index.
class DropDownUIComponent final
    : public ContainerUIComponent<DropDownCurrentState, DropDownInternalState, DropDownElementUIComponent> {
public:
    void OnVariantClick(int index);
    void OnChangeOpenState(bool isOpened) { UpdateInternalState()->IsOpeden = isOpened; }
    // In this frame, outside both the list and the button.
    bool IsPressedOutsideWindow() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    void OnDisabled() override { OnChangeOpenState(false); }

    Handle<Canvas::Text> selectedValueText;
    Handle<SceneObject> variantsRoot;
    Handle<Canvas::RectTransform> viewRect;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(selectedValueText, variantsRoot, viewRect, button)
};

// On the open list of a drop-down. While the list shows, it is the innermost thing open, and the back key closes it
// and leaves the screen under it open.
class DropDownListBack final : public BackTraceTargetWhileShown {
public:
    void Back() override;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownListBack)
