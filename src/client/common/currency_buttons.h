/*
 * Declares the button for a price in a single currency, with its state and its colours. The state
 * says what is asked and whether it is affordable, free or disabled; the component holds the views
 * and how each case looks.
 */
#pragma once

#include <optional>

#include "configuration/core/currency_item.h"
#include "platform/base/math/color.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Common {

struct CurrencyButtonCurrentState {
    // Empty, or with an id of 0, the button shows neither root.
    std::optional<Configuration::CurrencyItem> CurrencyItem;
    bool IsFree = false;
    // Decided by the caller, since the button has only the price and no amount held to compare it
    // with.
    bool IsEnoughItems = false;
    bool IsDisable = false;
    Action OnClick;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// A button with a price. The premium currency is never shown in the colour of too little.
class CurrencyButtonUIComponent final : public UI::UIComponent<CurrencyButtonCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<SceneObject> costRoot;
    Handle<UI::ContentImage> currencyIcon;
    Handle<Canvas::Text> valueText;
    Color defaultColor{1, 1, 1, 1};
    Color notEnoughItemsColor{1, 0, 0, 1};
    Color disableTextColor{0, 0, 0, 1};
    Handle<SceneObject> freeRoot;
    Handle<UI::ContentImage> freeCurrencyIcon;
    Handle<Canvas::Text> freeValueText;
    Handle<Canvas::Button> button;
    // The currency exempt from notEnoughItemsColor. It is matched by id, so it has to be set for
    // the exemption to work.
    Core::ItemId hardCurrencyId;
    // Optional; without it the two background colours below are not used.
    Handle<Canvas::Image> background;
    Color defaultBgColor{1, 0.92156863f, 0.015686275f, 1};
    Color disableBgColor{1, 1, 1, 1};

    ORVANE_FIELDS(costRoot, currencyIcon, valueText, defaultColor, notEnoughItemsColor, disableTextColor, freeRoot,
                  freeCurrencyIcon, freeValueText, button, hardCurrencyId, background, defaultBgColor, disableBgColor)
};

} // namespace Orvane::Client::Common
