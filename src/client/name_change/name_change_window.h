/*
 * Declares the component behind the name window, together with the two state structs it is built
 * on. One struct holds snapshots of the notification, player and currency states; the other holds
 * what the window keeps for itself, such as the validation result and the suggested names. The
 * component plugs into the UI base class through OnCreate, OnStateChanges and OnRender, and into
 * back navigation through Back. It shares the NameChangeResults values with the name controller,
 * which makes its own checks on every PlayerNameChangeRequest.
 */
#pragma once

#include "client/common/currency_buttons.h"
#include "client/name_change/player_name_rules.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/settings/video_settings_registry.h"
#include "rules/shop/config/catalogue_registries.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NameChange {

// The first template argument of the component: the three shared states it depends on.
struct NameChangeNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::CurrencyState> CurrencyState;
};

// The second template argument. The defaults carry no error, although no name has been checked
// yet, and claim neither a free change nor enough currency.
struct NameChangeNotificationInternalState {
    bool IsActive = false;
    NameChangeResults Validation = NameChangeResults::Valid;
    // Does not decide whether a paid change goes ahead: PlayerNameController compares the balance
    // with the price again when the request arrives.
    bool IsEnoughItems = false;
    bool IsNameSelected = false;
    // Cannot make a change free: PlayerNameController works that out from the player state by
    // itself.
    bool IsFreeChangeAvailable = false;
    UI::SharedList<std::string> AvailableRandomNames;
};

// The window that names the player: with a suggested name at first start, and with the current one when the player
// renames, for free once and for currency after.
class NameChangeNotificationRootUIComponent final
    : public UI::RootUIComponent<NameChangeNotificationCurrentState, NameChangeNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Named in ORVANE_METHODS below, so a rename has to reach that list too.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnConfirm();
    void OnSubmit();
    Routine KeepTyping();
    void OnNameChanged(const std::string& name);
    void OnRandomizeNameClick();
    void OnCurrencyClick(const UI::IInfoTooltipTarget& currency);
    std::string GetRandomName();
    bool IsFreeChangeAvailable() const;
    void UpdateErrorMessage();

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::PlayerNameRegistry> playerNameRegistry;
    Need<Rules::PlayerNameChangePriceRegistry> playerNameChangePriceRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Configuration::LocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerUIComponent;
    Handle<Canvas::InputField> inputField;
    Handle<SceneObject> restrictionRoot;
    // The window's heading: one asks for a first name, the other offers a new one in place of the current name.
    Handle<SceneObject> nameTitleRoot;
    Handle<SceneObject> renameTitleRoot;
    Handle<SceneObject> errorRoot;
    Handle<Canvas::Text> errorMessageText;
    // One text for each failing NameChangeResults value; a new failing value would need its own id
    // here and in ORVANE_FIELDS.
    Core::UILocalizationId shortNameErrorId;
    Core::UILocalizationId longNameErrorId;
    Core::UILocalizationId sameNameErrorId;
    Handle<Canvas::Button> cancelButton;
    Handle<Canvas::Button> confirmButton;
    Handle<Common::CurrencyButtonUIComponent> payedConfirmButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> randomNameButton;
    // The one data member left out of ORVANE_FIELDS.
    UI::EquatableList<Core::ItemId> currencyIds;

    ORVANE_FIELDS(timeProvider, playerNameRegistry, playerNameChangePriceRegistry, itemRegistry, itemVisualRegistry,
                  localizationProvider, viewToggler, currencyItemContainerUIComponent, inputField, restrictionRoot,
                  nameTitleRoot, renameTitleRoot, errorRoot, errorMessageText, shortNameErrorId, longNameErrorId,
                  sameNameErrorId, cancelButton, confirmButton, payedConfirmButton, closeButton, randomNameButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::NameChange
