/*
 * Fills a list of entries from the state and keeps whether it is open as internal state. A click
 * on an entry hands its index to the owner and closes the list; the button, a press elsewhere and
 * the back target also go through OnChangeOpenState. The shown text follows SelectedIndex, so it
 * stays until the owner sends a new state.
 */
#include "ui/drop_down/drop_down_ui_component.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void DropDownUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { OnChangeOpenState(!internalState.IsOpeden); });
}

void DropDownUIComponent::OnStateChanges() {
    const SharedList<DropDownElement>& elements = currentState.DropDownElements;
    if (elements.IsEmpty()) {
        return;
    }
    // Must come before the loop, which takes its bound from views and indexes elements with it.
    GetOrCreateItemViews(elements.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.IsLast = index + 1 == views.Count(),
                                       .IsSelected = index == currentState.SelectedIndex,
                                       .DropDownElement = elements[index],
                                       .OnClick = {this, [this, index] { OnVariantClick(index); }}});
    }
}

void DropDownUIComponent::OnRender() {
    if (currentState.DropDownElements.IsEmpty()) {
        return;
    }
    variantsRoot->SetActive(internalState.IsOpeden);
    // A value that none of the elements stands for, such as a stored scale below the smallest offered, shows none.
    const int selected = currentState.SelectedIndex;
    const bool isSelected = selected >= 0 && selected < currentState.DropDownElements.Count();
    selectedValueText->SetText(isSelected ? currentState.DropDownElements[selected].Value : std::string());
}

void DropDownUIComponent::OnFrame() {
    // ScreenInput may be null and the press test dereferences it, so the check has to stand before
    // the call.
    if (internalState.IsOpeden && currentState.ScreenInput && IsPressedOutsideWindow()) {
        OnChangeOpenState(false);
    }
}

void DropDownUIComponent::OnVariantClick(int index) {
    currentState.OnClick(index);
    OnChangeOpenState(false);
}

bool DropDownUIComponent::IsPressedOutsideWindow() const {
    // The button counts as inside, or a press on it would close the list and its click would open
    // it again.
    return ScreenInputUtils::IsPressedOutsideWindow(*currentState.ScreenInput, *viewRect) &&
           ScreenInputUtils::IsPressedOutsideWindow(*currentState.ScreenInput, button->GetRect());
}

void DropDownListBack::Back() {
    if (const Handle<DropDownUIComponent> dropDown = GetComponentInParents<DropDownUIComponent>()) {
        dropDown->OnChangeOpenState(false);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownListBack)
