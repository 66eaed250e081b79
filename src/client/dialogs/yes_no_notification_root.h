/*
 * Declares the question dialog together with the store snapshots it reads and the flag that
 * remembers whether it is open. State comes in through the snapshots, and the hooks turn it into
 * texts and visible buttons. Answers leave through the click handlers, which send events to the
 * store and call the feature back. Back overrides the back-trace interface, so the back action and
 * the buttons share one path.
 */
#pragma once

#include "client/common/currency_buttons.h"
#include "client/shop_screens/currency_item_container.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/inventory/currency_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Dialogs {

struct YesNoNotificationCurrentState {
    Snapshot<Model::YesNoNotificationState> NotificationState;
    // May be absent; UpdateCurrency tests it before use.
    Snapshot<State::CurrencyState> CurrencyState;
};

struct YesNoNotificationInternalState {
    // The flag as last taken from the store; comparing the two is how OnStateChanges finds an
    // opening or a closing.
    bool IsActive = false;
};

// The one dialog that asks the player a question. Whatever button closes it, the feature's action runs afterwards,
// so that the action may ask again.
class YesNoNotificationRootUIComponent final
    : public UI::RootUIComponent<YesNoNotificationCurrentState, YesNoNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // The back action, the back button and the close button.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnWhiteClick();
    void OnGrayClick();
    void OnCurrencyClick(const UI::IInfoTooltipTarget& currency);
    void OnBackButton();
    // Copy the parameters before calling this, as the callbacks are run from them afterwards.
    void CloseView();
    void UpdateCurrency(const Model::YesNoNotificationParameters& parameters);

    // When it is not there, the currency widgets are handed a null registry.
    Optional<Rules::ItemVisualRegistry> itemVisualRegistry;
    // The balance shows the currency of the price alone.
    UI::EquatableList<Core::ItemId> currencyIds;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Text> toggleText;
    Handle<Canvas::Text> whiteButtonText;
    Handle<Canvas::Text> whiteCurrencyButtonText;
    Handle<Canvas::Text> grayButtonText;
    Handle<SceneObject> toggleRoot;
    Handle<Canvas::Toggle> toggle;
    Handle<Canvas::Button> whiteButton;
    // Takes the place of whiteButton when the question has a price.
    Handle<Common::CurrencyButtonUIComponent> whiteCurrencyButton;
    Handle<Canvas::Button> grayButton;
    Handle<Canvas::Button> backButton;
    Handle<Canvas::Button> closeButton;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;

    // currencyIds is not listed, since UpdateCurrency fills it at run time.
    ORVANE_FIELDS(itemVisualRegistry, viewToggler, headerText, descriptionText, toggleText, whiteButtonText,
                  whiteCurrencyButtonText, grayButtonText, toggleRoot, toggle, whiteButton, whiteCurrencyButton,
                  grayButton, backButton, closeButton, currencyContainer)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Dialogs
