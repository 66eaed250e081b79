/*
 * Declares the side menu and the sound button with the state they read. The menu takes snapshots
 * of game, screen and settings state, keeps a small internal state to notice changes, and uses
 * injected services for offers, time, texts and support. Its handlers are plain methods bound to
 * buttons on creation, and Back doubles as the answer to the back-trace interface.
 */
#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/shop_screens/shop_button.h"
#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/client_info/client_info_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/location_exit_block_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/canvas/button.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/settings/settings_state.h"
#include "ui/buttons/buttons.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::SideMenu {

// Screen and Notification together decide whether the menu shows. PlayerInGame and
// LocationExitBlock serve the map button, PlayerLocation the class screen, and Player with
// ClientInfo the support letter.
struct SideMenuCurrentState {
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<Model::NotificationState> Notification;
    Snapshot<Model::ScreenState> Screen;
    Snapshot<State::SettingsState> Settings;
    Snapshot<State::PlayerLocationState> PlayerLocation;
    Snapshot<Model::ClientInfoState> ClientInfo;
    Snapshot<State::PlayerState> Player;
    Snapshot<Model::LocationExitBlockState> LocationExitBlock;
    Snapshot<Configuration::LocalizationState> Localization;
};

// What the menu last acted on. Comparing it with the current state tells a real opening or closing
// from the many other state changes.
struct SideMenuInternalState {
    bool IsActive = false;
    // The locale seen at the last comparison; a different one makes the community button's dialog
    // be set up again.
    Configuration::Locale Locale{};
};

// The column of ways out of the world view: crafting, storage, classes, settings, the diary, the shop, friends, the
// global map, support and the community. It shows over the world view only, and closes when a way is taken.
class SideMenuNotificationRootUIComponent final
    : public UI::RootUIComponent<SideMenuCurrentState, SideMenuInternalState>,
      public Model::IBackTraceTarget {
public:
    // Called by the close button, by a tap on the background and by those handlers that open a
    // full screen.
    void Back() override;

    void OnCraft();
    void OnStorage();
    void OnEnterRewards();
    void OnClasses();
    void OnSettingsClick();
    void OnMapClick();
    void OnDiaryClick();
    void OnShopClick();
    void OnFriendsClick();
    void OnSupportClick();
    // Bound to the confirmation dialog that OnSupportClick raises, not to a button of the menu.
    void OnSupportApplyClick();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void SetUpCommunityButton();
    // True when the support registry holds at least one entry. It governs the visibility of both
    // support buttons and guards the opening of the letter.
    bool HasSupport() const;

    Need<Battle::UnitStates> unitStates;
    Need<Support::SupportConfigRegistry> supportConfigRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Model::IShopScheduleService> shopScheduleService;
    Need<Core::ITimeProvider> timeProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> settingsButton;
    Handle<Canvas::Button> supportButton;
    // May be absent, in which case SetUpCommunityButton does nothing. The other buttons are used
    // unchecked in OnCreate and must be set.
    Handle<UI::ImageTextButton> communityButton;
    // Shown but made non-interactive on creation, like the clan button; neither has a handler.
    Handle<Canvas::Button> mailButton;
    Handle<Canvas::Button> craftButton;
    Handle<Canvas::Button> mapButton;
    Handle<Canvas::Button> classesButton;
    Handle<Canvas::Button> diaryButton;
    Handle<ShopScreens::ShopButtonUIComponent> shopButton;
    Handle<Canvas::Button> clanButton;
    Handle<Canvas::Button> storageButton;
    Handle<Canvas::Button> friendsButton;
    Handle<Canvas::Button> enterRewardsButton;
    // Localization parameters for the question asked before the support letter; the texts are
    // resolved on each click, so they follow the current language.
    Model::YesNoNotificationLocalizationParameters supportMessage;

    ORVANE_FIELDS(unitStates, supportConfigRegistry, localizationProvider, availableShopOffersService,
                  shopScheduleService, timeProvider, viewToggler, closeButton, backgroundButton, settingsButton,
                  supportButton, communityButton, mailButton, craftButton, mapButton, classesButton, diaryButton,
                  shopButton, clanButton, storageButton, friendsButton, enterRewardsButton, supportMessage)
};

// OnClick is called without a check, so the owner must set it before the button can be pressed.
struct SoundMuteCurrentState {
    Snapshot<State::SettingsState> SettingsState;
    Action OnClick;
};

// A sound button that shows whether music plays; its owner decides what a tap does.
class SoundMuteRootUIComponent final : public UI::UIComponent<SoundMuteCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Image> settingsImage;
    Handle<Canvas::Button> settingsButton;
    // Read only for their sprites: settingsImage takes the sprite of one or the other on each
    // render.
    Handle<Canvas::Image> enable;
    Handle<Canvas::Image> disable;

    ORVANE_FIELDS(settingsImage, settingsButton, enable, disable)
};

} // namespace Orvane::Client::SideMenu
