/*
 * Runs the window in which a player picks a first name or changes it, for free or for currency.
 * OnStateChanges follows the notification state, fills the field when the window opens and keeps
 * the price and balance widgets current, and OnRender draws from internalState. Both confirm
 * buttons and Enter lead to OnConfirm, which stores the validation result and sends the request.
 * Closing goes through the store: Back changes the shown notification, and OnStateChanges then
 * takes up the change.
 */
#include "client/name_change/name_change_window.h"

#include "client/shop_purchase/shop_screen_utils.h"
#include "core/container/static_group.h"
#include "platform/base/random/random.h"
#include "platform/base/types/scalars.h"
#include "rules/items/player_items_index.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::NameChange {

void NameChangeNotificationRootUIComponent::OnCreate() {
    confirmButton->OnClick.Subscribe(this, [this] { OnConfirm(); });
    // Set once here; the edits of this button's state in OnStateChanges fill the other fields and
    // leave OnClick alone.
    payedConfirmButton->InitState().OnClick = {this, &NameChangeNotificationRootUIComponent::OnConfirm};
    cancelButton->OnClick.Subscribe(this, [this] { Back(); });
    closeButton->OnClick.Subscribe(this, [this] { Back(); });
    randomNameButton->OnClick.Subscribe(this, [this] { OnRandomizeNameClick(); });
    // Enter confirms: while the name is typed it ends the typing here, and otherwise it is the confirm buttons'
    // shortcut.
    inputField->OnSubmit.Subscribe(this, [this](const std::string&) { OnSubmit(); });
    inputField->OnChanged.Subscribe(this, [this](const std::string& name) { OnNameChanged(name); });
    currencyItemContainerUIComponent->InitState().OnClick = {this,
                                                             &NameChangeNotificationRootUIComponent::OnCurrencyClick};
}

void NameChangeNotificationRootUIComponent::OnStateChanges() {
    const bool isActive =
        UI::NotificationRoot::Follow(this, currentState.NotificationState, Rules::NotificationType::ChangeName, *store);
    if (isActive != internalState.IsActive) {
        {
            // The braces end this edit before the steps below start their own. Validation is
            // cleared on opening and closing alike, so no old message greets the player.
            const auto edit = UpdateInternalState();
            edit->IsActive = isActive;
            edit->Validation = NameChangeResults::Valid;
        }
        // Only the change to active fills the field; doing it on every state change would
        // overwrite what the player has typed.
        if (isActive) {
            const bool isNameSelected = !currentState.PlayerState->Name.empty();
            UpdateInternalState()->IsNameSelected = isNameSelected;
            // Has to follow the line above, because IsFreeChangeAvailable reads IsNameSelected
            // from internalState. The answer then holds until the window is opened again.
            UpdateInternalState()->IsFreeChangeAvailable = IsFreeChangeAvailable();
            inputField->SetText(isNameSelected ? currentState.PlayerState->Name : GetRandomName());
        }
    }
    if (!isActive) {
        return;
    }
    const Configuration::CurrencyItem& price = playerNameChangePriceRegistry->GetSingleton().ChangeNamePrice;
    // A free change counts as affordable whatever the balance, while a paid one with no currency
    // state yet counts as not affordable.
    const bool isEnough = internalState.IsFreeChangeAvailable ||
                          (currentState.CurrencyState && Rules::IsEnoughCurrency(*currentState.CurrencyState, price));
    UpdateInternalState()->IsEnoughItems = isEnough;
    // Holds a single id and is rewritten only when the price moves to another currency.
    if (currencyIds.IsEmpty()) {
        currencyIds.Add(price.Id);
    } else if (currencyIds[0] != price.Id) {
        currencyIds.Set(0, price.Id);
    }
    {
        const auto edit = UpdateComponent(currencyItemContainerUIComponent);
        edit->Currency = currentState.CurrencyState;
        edit->Ids = currencyIds;
        edit->ItemVisualRegistry = itemVisualRegistry;
    }
    const auto edit = UpdateComponent(payedConfirmButton);
    edit->CurrencyItem = price;
    edit->IsEnoughItems = isEnough;
    edit->ItemVisualRegistry = itemVisualRegistry;
}

// A player without a name pays nothing, nor does a named one whose IsNameChanged is false; a name
// together with IsNameChanged true makes the change a paid one.
bool NameChangeNotificationRootUIComponent::IsFreeChangeAvailable() const {
    return !internalState.IsNameSelected || !currentState.PlayerState->IsNameChanged;
}

void NameChangeNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    UpdateErrorMessage();
    nameTitleRoot->SetActive(!internalState.IsNameSelected);
    renameTitleRoot->SetActive(internalState.IsNameSelected);
    restrictionRoot->SetActive(internalState.IsNameSelected && internalState.IsFreeChangeAvailable);
    confirmButton->Owner().SetActive(internalState.IsFreeChangeAvailable);
    payedConfirmButton->Owner().SetActive(!internalState.IsFreeChangeAvailable);
    currencyItemContainerUIComponent->Owner().SetActive(!internalState.IsFreeChangeAvailable);
}

void NameChangeNotificationRootUIComponent::UpdateErrorMessage() {
    const NameChangeResults validation = internalState.Validation;
    errorRoot->SetActive(validation != NameChangeResults::Valid);
    // A result without a branch here gets a default id, which is still looked up below unless the
    // result is Valid, so a new error needs its own branch.
    const Core::UILocalizationId id = validation == NameChangeResults::MinLengthError   ? shortNameErrorId
                                      : validation == NameChangeResults::MaxLengthError ? longNameErrorId
                                      : validation == NameChangeResults::SameName       ? sameNameErrorId
                                                                                        : Core::UILocalizationId{};
    if (validation != NameChangeResults::Valid) {
        errorMessageText->SetText(localizationProvider->GetLocalizedString(id));
    }
}

// Draws without putting back, so names don't repeat until the list runs out. With three names,
// three draws leave two, one and none; the fourth refills from the registry and may give the last
// name again.
std::string NameChangeNotificationRootUIComponent::GetRandomName() {
    if (internalState.AvailableRandomNames.IsEmpty()) {
        internalState.AvailableRandomNames = UI::SharedList<std::string>(playerNameRegistry->GetSingleton().Names);
    }
    std::vector<std::string> names(internalState.AvailableRandomNames.begin(),
                                   internalState.AvailableRandomNames.end());
    // Reached when the registry itself has no names; the field then gets an empty text and no
    // index is drawn.
    if (names.empty()) {
        return {};
    }
    const int index = Random::Shared().Next(static_cast<int>(names.size()));
    std::string name = std::move(names[static_cast<std::size_t>(index)]);
    names.erase(names.begin() + index);
    UpdateInternalState()->AvailableRandomNames = UI::SharedList<std::string>(std::move(names));
    return name;
}

void NameChangeNotificationRootUIComponent::OnRandomizeNameClick() {
    inputField->SetText(GetRandomName());
}

void NameChangeNotificationRootUIComponent::OnSubmit() {
    // Enter clicks the button that is on show instead of calling OnConfirm, and the check below
    // then reads the Validation that the click left.
    if (internalState.IsFreeChangeAvailable) {
        confirmButton->Click();
    } else if (const Handle<Canvas::Button> paid = payedConfirmButton->GetComponent<Canvas::Button>()) {
        paid->Click();
    }
    if (internalState.Validation != NameChangeResults::Valid) {
        KeepTyping();
    }
}

// A name that Enter offered and the window refused goes on being typed, as its message asks, without a tap on the
// field. The field ends its typing once Enter's handlers are done, so the typing starts again in the next frame.
Routine NameChangeNotificationRootUIComponent::KeepTyping() {
    co_await NextFrame();
    // The window may have closed during the frame that was waited for.
    if (internalState.IsActive && inputField) {
        inputField->StartEditing();
    }
}

// A message about the name goes as soon as the name no longer has that fault; a new one waits for the next confirm.
void NameChangeNotificationRootUIComponent::OnNameChanged(const std::string& name) {
    const NameChangeResults shown = internalState.Validation;
    // With the too-short message shown, a name that is still too short keeps it, while one that
    // has become too long clears it and shows no new message yet.
    if (shown != NameChangeResults::Valid &&
        PlayerNameChangeUtils::Validate(*currentState.PlayerState, name) != shown) {
        UpdateInternalState()->Validation = NameChangeResults::Valid;
    }
}

void NameChangeNotificationRootUIComponent::OnConfirm() {
    const std::string newName = inputField->GetText();
    // Stored before the request is sent, and read back by OnSubmit once the click returns.
    UpdateInternalState()->Validation = PlayerNameChangeUtils::Validate(*currentState.PlayerState, newName);
    Send<StaticGroup>(PlayerNameChangeRequest::WitValue(newName));
}

void NameChangeNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, Rules::NotificationType::None);
}

// Hands on the id of the clicked currency and this window's notification name as a string.
void NameChangeNotificationRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& currency) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {.Id = currency.GetItem().Id},
                                                EnumToString(Rules::NotificationType::ChangeName));
}

} // namespace Orvane::Client::NameChange
