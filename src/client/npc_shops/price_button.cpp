/*
 * Draws the button of a paid exchange and the small preview of an NPC shop. For the button,
 * OnStateChanges turns the price into visibility, icon and colour in the internal state, and
 * OnRender puts these on the widgets. Widgets that are not set are skipped.
 */
#include "client/npc_shops/price_button.h"

#include "core/numbers/numbers_utils.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::NpcShops {

void PriceButton::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { OnClick(); });
    }
    if (valueText) {
        // Taken before any render tints the text, since afterwards the designed colour could no
        // longer be read from it.
        normalPriceColor = valueText->GetColor();
    }
}

void PriceButton::OnStateChanges() {
    const std::optional<Configuration::CurrencyItem>& price = currentState.CurrencyItem;
    const auto edit = UpdateInternalState();
    // An item id of 0 counts as no price, just like an empty optional.
    if (!price || price->Id.Value == 0) {
        edit->IsPriceVisible = false;
        return;
    }
    // A price of 0 is hidden unless showPriceWhenZero is set.
    edit->IsPriceVisible = showPriceWhenZero || price->Count != 0;
    if (currentState.ItemVisualRegistry) {
        if (const Rules::ItemVisualEntry* visual = currentState.ItemVisualRegistry->TryGet(price->Id)) {
            edit->Icon = visual->GetByRank(0).Icon;
        }
    }
    edit->CurrentPriceColor = currentState.IsEnoughCurrency ? normalPriceColor : notEnoughMoneyPriceColor;
}

void PriceButton::OnRender() {
    if (button) {
        button->SetInteractable(currentState.IsActive);
    }
    if (iconImage) {
        iconImage->Owner().SetActive(internalState.IsPriceVisible);
    }
    if (valueText) {
        valueText->Owner().SetActive(internalState.IsPriceVisible);
    }
    // Past this point CurrencyItem has a value, because OnStateChanges makes the price visible
    // only after checking it.
    if (!internalState.IsPriceVisible) {
        return;
    }
    if (iconImage) {
        iconImage->SetReference(internalState.Icon);
    }
    if (valueText) {
        valueText->SetText(Core::NumbersUtils::ToCurrencyFormat(currentState.CurrencyItem->Count));
        valueText->SetColor(internalState.CurrentPriceColor);
    }
}

void NpcShopPreviewUIComponent::OnRender() {
    if (image && currentState.NpcShopVisualEntry) {
        image->SetReference(currentState.NpcShopVisualEntry->Icon);
    }
    if (tierText) {
        // Tiers below 1 have no numeral, so the text is cleared.
        tierText->SetText(currentState.Tier >= 1 ? Core::NumbersUtils::ToRoman(currentState.Tier) : std::string());
    }
    if (tierImage && currentState.TierVisualRegistry) {
        tierImage->SetColor(currentState.TierVisualRegistry->GetColorByTier(currentState.Tier));
    }
}

} // namespace Orvane::Client::NpcShops
