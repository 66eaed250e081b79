/*
 * Shows a question from the parameters in the store and runs the feature's callbacks when the
 * player answers. The state hook takes over the stored active flag, and the render hook fills in
 * the texts and switches the buttons. A click goes the other way: the handler copies the
 * parameters, dispatches the event that disables the dialog and then calls back. A price in the
 * parameters swaps the plain apply button for one with the price and adds the player's balance.
 */
#include "client/dialogs/yes_no_notification_root.h"

#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Client::Dialogs {

using Model::YesNoNotificationParameters;

void YesNoNotificationRootUIComponent::OnCreate() {
    // Both apply buttons share one handler, since OnRender shows at most one of them.
    whiteButton->OnClick.Subscribe(this, &YesNoNotificationRootUIComponent::OnWhiteClick);
    whiteCurrencyButton->InitState().OnClick = {this, &YesNoNotificationRootUIComponent::OnWhiteClick};
    currencyContainer->InitState().OnClick = {this, &YesNoNotificationRootUIComponent::OnCurrencyClick};
    grayButton->OnClick.Subscribe(this, &YesNoNotificationRootUIComponent::OnGrayClick);
    backButton->OnClick.Subscribe(this, &YesNoNotificationRootUIComponent::OnBackButton);
    // Bound straight to Back, so the close button does not depend on IsBackButtonEnable as the
    // back button does.
    closeButton->OnClick.Subscribe(this, &YesNoNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void YesNoNotificationRootUIComponent::OnStateChanges() {
    const Model::YesNoNotificationState& state = *currentState.NotificationState;
    const bool isActive = state.IsActive;
    const bool wasActive = internalState.IsActive;
    // Done before the early return below, so that a price or a balance that changes while the
    // dialog is open still reaches the buttons.
    if (isActive && state.Parameters.IsCurrencyNotification()) {
        UpdateCurrency(state.Parameters);
    }
    if (isActive == wasActive) {
        return;
    }
    // The default is set on opening alone; set on a later state change, it would overwrite what
    // the player has chosen.
    if (isActive && state.Parameters.ToggleParameters) {
        toggle->SetOnSilently(state.Parameters.ToggleParameters->DefaultValue);
    }
    UpdateInternalState()->IsActive = isActive;
    // Follows the flag both ways, so the dialog is a target of the back action while it is open
    // and stops being one when it closes.
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
}

void YesNoNotificationRootUIComponent::UpdateCurrency(const YesNoNotificationParameters& parameters) {
    // The price is read without a test, so call this for a currency notification, as
    // OnStateChanges does.
    const Configuration::CurrencyItem& price = *parameters.CurrencyItem;
    const Ref<Rules::ItemVisualRegistry> visuals =
        itemVisualRegistry ? Ref<Rules::ItemVisualRegistry>(itemVisualRegistry) : nullptr;
    // Without a currency snapshot the price counts as not affordable.
    const bool isEnough = currentState.CurrencyState && Rules::IsEnoughCurrency(*currentState.CurrencyState, price);
    {
        const auto edit = UpdateComponent(whiteCurrencyButton);
        edit->CurrencyItem = price;
        edit->IsEnoughItems = isEnough;
        edit->ItemVisualRegistry = visuals;
    }
    const auto edit = UpdateComponent(currencyContainer);
    edit->Currency = currentState.CurrencyState;
    // The list holds one id and is touched when the currency differs: a price that goes from 50 to
    // 80 of the same currency leaves it as it is.
    if (currencyIds.IsEmpty()) {
        currencyIds.Add(price.Id);
    } else if (currencyIds[0] != price.Id) {
        currencyIds.Set(0, price.Id);
    }
    edit->Ids = currencyIds;
    edit->ItemVisualRegistry = visuals;
}

void YesNoNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const YesNoNotificationParameters& parameters = currentState.NotificationState->Parameters;
    headerText->SetText(parameters.HeaderValue);
    descriptionText->SetText(parameters.DescriptionValue);
    toggleText->SetText(parameters.ToggleParameters ? parameters.ToggleParameters->Text : "");
    whiteButtonText->SetText(parameters.ApplyButtonText);
    whiteCurrencyButtonText->SetText(parameters.ApplyButtonText);
    grayButtonText->SetText(parameters.CancelButtonText);

    headerText->Owner().SetActive(parameters.IsHeaderEnabled());
    descriptionText->Owner().SetActive(parameters.IsDescriptionEnabled());
    // With the apply button enabled, a price shows the currency button and no price the plain one;
    // with it disabled, both are hidden.
    whiteButton->Owner().SetActive(parameters.IsApplyButtonEnable && !parameters.IsCurrencyNotification());
    whiteCurrencyButton->Owner().SetActive(parameters.IsApplyButtonEnable && parameters.IsCurrencyNotification());
    currencyContainer->Owner().SetActive(parameters.IsCurrencyNotification());
    grayButton->Owner().SetActive(parameters.IsCancelButtonEnable);
    toggleRoot->SetActive(parameters.ToggleParameters.has_value());
    closeButton->Owner().SetActive(parameters.IsCloseButtonEnable);
    backButton->SetInteractable(parameters.IsBackButtonEnable);
}

// Each action runs on a copy: it may show the dialog again with other parameters.
void YesNoNotificationRootUIComponent::OnWhiteClick() {
    const YesNoNotificationParameters parameters = currentState.NotificationState->Parameters;
    // Read before closing, because an action that opens the dialog again may reset the toggle to a
    // new default.
    const bool toggleValue = toggle->IsOn();
    CloseView();
    // Both callbacks run on an apply, the plain one first.
    parameters.OnApplyClick();
    parameters.OnApplyWithToggleValueClick(toggleValue);
}

void YesNoNotificationRootUIComponent::OnGrayClick() {
    const YesNoNotificationParameters parameters = currentState.NotificationState->Parameters;
    CloseView();
    parameters.OnCancelClick();
}

void YesNoNotificationRootUIComponent::OnBackButton() {
    // Back itself does not test this flag, so the test has to stand here.
    if (currentState.NotificationState->Parameters.IsBackButtonEnable) {
        Back();
    }
}

void YesNoNotificationRootUIComponent::Back() {
    const YesNoNotificationParameters parameters = currentState.NotificationState->Parameters;
    CloseView();
    parameters.OnBackClick();
}

void YesNoNotificationRootUIComponent::CloseView() {
    // The view is not hidden here: OnStateChanges clears the internal flag once the stored state
    // is inactive.
    store->Dispatch(Model::YesNoNotificationDisabledEvent{});
}

void YesNoNotificationRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& currency) {
    // The amount is 0, so the request names the currency without a quantity. Both events go in one
    // dispatch, and the question is not closed from here.
    store->Dispatch(
        Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = {currency.GetItem().Id, 0}},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopPurchaseCurrency});
}

} // namespace Orvane::Client::Dialogs
