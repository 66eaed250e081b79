/*
 * Feeds the wheel's item list to two containers: a selection for the preview strip and the full
 * list for the info tooltip, both with the same click handler. The info button raises a flag in
 * the internal state, a press outside the tooltip's rectangle or the disabling of the component
 * clears it, and OnRender turns the flag into visibility.
 */
#include "client/wheel_of_fortune/wheel_of_fortune_preview.h"

#include "client/lootboxes/lootbox_utils.h"
#include "platform/input/input.h"
#include "ui/togglers/togglers.h"

namespace Orvane::Client::WheelOfFortune {

namespace {

// A finger, or the mouse's button, that went down in this frame away from the rectangle.
bool IsPressedOutside(const Canvas::RectTransform& rect) {
    // Only the Began phase counts, so a drag that starts inside the rectangle and leaves it does
    // not close the tooltip.
    return std::ranges::any_of(Input::Touches(), [&](const Input::Touch& touch) {
        return touch.Phase == Input::TouchPhase::Began && !rect.ContainsScreenPoint(touch.Position);
    });
}

} // namespace

void WheelOfFortunePreviewUIComponent::OnCreate() {
    infoButton->OnClick.Subscribe(this, [this] { UpdateInternalState()->IsLootBoxInfoActive = true; });
}

void WheelOfFortunePreviewUIComponent::OnStateChanges() {
    const State::ItemList all(currentState.FillElements.Elements().begin(), currentState.FillElements.Elements().end());
    const ItemWidgets::ItemPreviewClick onClick = {this, &WheelOfFortunePreviewUIComponent::OnItemClick};
    UI::UpdateComponent(itemsPreviewContainer,
                        {.Items = UI::SharedList<State::Item>(Lootboxes::LootBoxUtils::GetItemsForPreview(
                             all, previewItemsCount, *currentState.Previews.ItemRegistry)),
                         .OnClick = onClick,
                         .Preview = currentState.Previews});
    UI::UpdateComponent(infoTooltip,
                        {.Items = currentState.FillElements, .OnClick = onClick, .Preview = currentState.Previews});
}

void WheelOfFortunePreviewUIComponent::OnRender() {
    infoTooltipToggler->SetVisible(internalState.IsLootBoxInfoActive);
}

void WheelOfFortunePreviewUIComponent::OnLateFrame() {
    if (internalState.IsLootBoxInfoActive && IsPressedOutside(*infoTooltipRect)) {
        UpdateInternalState()->IsLootBoxInfoActive = false;
    }
}

void WheelOfFortunePreviewUIComponent::OnDisabled() {
    // Clears the flag so that the component does not come back with the tooltip still open.
    UpdateInternalState()->IsLootBoxInfoActive = false;
}

void WheelOfFortunePreviewUIComponent::OnItemClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item) {
    // An empty handle is dropped here, because the handler in the state takes a reference.
    if (item) {
        currentState.OnItemClick(*item);
    }
}

} // namespace Orvane::Client::WheelOfFortune
