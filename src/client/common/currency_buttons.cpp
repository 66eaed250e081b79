/*
 * Draws a button with one price, from the item and flags in its state. The press is subscribed
 * once in OnCreate and calls the OnClick current at that moment. The amount held is not known
 * here; the caller passes the verdict as IsEnoughItems.
 */
#include "client/common/currency_buttons.h"

#include <string>

namespace Orvane::Client::Common {

void CurrencyButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void CurrencyButtonUIComponent::OnRender() {
    const auto& item = currentState.CurrencyItem;
    // An item with id 0 counts as no item, just like an empty one, and hides both roots.
    if (!item || item->Id.Value == 0) {
        freeRoot->SetActive(false);
        costRoot->SetActive(false);
        return;
    }
    AssetReference icon;
    if (currentState.ItemVisualRegistry) {
        if (const Rules::ItemVisualEntry* entry = currentState.ItemVisualRegistry->TryGet(item->Id)) {
            icon = entry->GetByRank(0).Icon;
        }
    }
    currencyIcon->SetReference(icon);

    const std::string count = std::to_string(item->Count);
    valueText->SetText(count);
    // The order matters: a disabled button takes the disabled colour first, even for the premium
    // currency, whose exception applies only after that.
    if (currentState.IsDisable) {
        valueText->SetColor(disableTextColor);
    } else if (currentState.IsEnoughItems || item->Id == hardCurrencyId) {
        valueText->SetColor(defaultColor);
    } else {
        valueText->SetColor(notEnoughItemsColor);
    }

    freeRoot->SetActive(currentState.IsFree);
    costRoot->SetActive(!currentState.IsFree);
    button->SetInteractable(!currentState.IsDisable);
    if (background) {
        background->SetColor(currentState.IsDisable ? disableBgColor : defaultBgColor);
    }
    // The free root repeats the same count and icon in views of its own.
    if (currentState.IsFree) {
        freeValueText->SetText(count);
        freeCurrencyIcon->SetReference(icon);
    }
}

} // namespace Orvane::Client::Common
