#pragma once

#include <optional>

#include "battle/render/units/config/visual_registries.h"
#include "configuration/core/currency_item.h"
#include "platform/base/math/color.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/npc_registries.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::NpcShops {

struct PriceButtonCurrentState {
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    // None for no price.
    std::optional<Configuration::CurrencyItem> CurrencyItem;
    bool IsEnoughCurrency = false;
    // Whether it takes taps; a price the player cannot pay still may.
    bool IsActive = false;
    Action OnClick;
};

struct PriceButtonInternalState {
    bool IsPriceVisible = false;
    AssetReference Icon;
    Color CurrentPriceColor;
};

// The button of a paid exchange: the price as a currency icon and an amount, tinted while the player cannot pay.
class PriceButton final : public UI::UIComponent<PriceButtonCurrentState, PriceButtonInternalState> {
public:
    void OnClick() { currentState.OnClick(); }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> iconImage;
    Handle<Canvas::Text> valueText;
    Handle<Canvas::Button> button;
    Color notEnoughMoneyPriceColor{0.94f, 0.4f, 0.31f, 1};
    bool showPriceWhenZero = false;
    // The amount's colour as designed.
    Color normalPriceColor{1, 1, 1, 1};

    ORVANE_FIELDS(iconImage, valueText, button, notEnoughMoneyPriceColor, showPriceWhenZero)
};

struct NpcShopPreviewCurrentState {
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    const Rules::NpcShopVisualEntry* NpcShopVisualEntry = nullptr;
    int Tier = 0;
};

// An NPC shop's icon, with its tier as a Roman numeral in the tier's colour.
class NpcShopPreviewUIComponent final : public UI::UIComponent<NpcShopPreviewCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> image;
    Handle<Canvas::Image> tierImage;
    Handle<Canvas::Text> tierText;

    ORVANE_FIELDS(image, tierImage, tierText)
};

} // namespace Orvane::Client::NpcShops
