/*
 * Runs the side menu: shows it when the store's state calls for it and turns its button presses
 * into store events, messages to the static group or an opened link. Visibility is never set
 * directly by a handler; handlers dispatch a new active screen or notification, and OnStateChanges
 * derives from those whether the menu is active. The community and support buttons depend on the
 * support registry having an entry. A small sound button at the end picks its picture from the
 * music volume.
 */
#include "client/side_menu/side_menu.h"

#include "client/class_change/class_change_utils.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/support/support_utils.h"
#include "core/container/static_group.h"
#include "model/battle/player_input_events.h"
#include "model/diaries/diary_screen_shown.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "platform/device/application.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::SideMenu {

using Rules::NotificationType;
using Rules::ScreenType;

void SideMenuNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::Back);
    settingsButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnSettingsClick);
    supportButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnSupportClick);
    craftButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnCraft);
    mapButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnMapClick);
    classesButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnClasses);
    diaryButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnDiaryClick);
    storageButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnStorage);
    enterRewardsButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnEnterRewards);
    friendsButton->OnClick.Subscribe(this, &SideMenuNotificationRootUIComponent::OnFriendsClick);
    // The shop button is a component with its own state, so its click goes in through that state
    // instead of a subscription.
    shopButton->InitState().OnClick = {this, &SideMenuNotificationRootUIComponent::OnShopClick};
    mailButton->SetInteractable(false);
    clanButton->SetInteractable(false);
    // Hides the menu at once on creation; OnStateChanges returns early while it remains inactive
    // and would not do it.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void SideMenuNotificationRootUIComponent::OnDefined() {
    SetUpCommunityButton();
}

void SideMenuNotificationRootUIComponent::OnStateChanges() {
    // An open screen hides the menu even while its notification is still the active one.
    const bool isActive = currentState.Screen->ActiveScreen == ScreenType::None &&
                          currentState.Notification->ActiveNotification == NotificationType::SideMenu;
    // Only opening and closing pass this point, so the back-trace target is switched once for each
    // change.
    if (isActive == internalState.IsActive) {
        return;
    }
    UpdateInternalState()->IsActive = isActive;
    UpdateComponent(shopButton, {.ScheduleService = shopScheduleService,
                                 .AvailableOffersService = availableShopOffersService,
                                 .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                 .LocalizationProvider = localizationProvider});
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    if (currentState.Localization->CurrentLocale != internalState.Locale) {
        UpdateInternalState()->Locale = currentState.Localization->CurrentLocale;
        SetUpCommunityButton();
    }
}

void SideMenuNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// The sample game may come without support settings; then support and the community are not offered.
bool SideMenuNotificationRootUIComponent::HasSupport() const {
    return supportConfigRegistry->Count() > 0;
}

void SideMenuNotificationRootUIComponent::SetUpCommunityButton() {
    if (!communityButton) {
        return;
    }
    // Both buttons follow the one registry, since the dialog and the letter are both built from
    // it.
    communityButton->Owner().SetActive(HasSupport());
    supportButton->Owner().SetActive(HasSupport());
    // Their row goes too, so that the column keeps no empty line.
    if (const Handle<SceneObject>& row = communityButton->Owner().Parent();
        row && row == supportButton->Owner().Parent()) {
        row->SetActive(HasSupport());
    }
    if (HasSupport()) {
        Support::SupportUtils::InitCommunityButtonWithYesNoDialog(supportConfigRegistry, *communityButton, store,
                                                                  localizationProvider);
    }
}

// Closes the menu by clearing the active notification; the view follows through OnStateChanges.
void SideMenuNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void SideMenuNotificationRootUIComponent::OnCraft() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::PlayerCraft});
    Back();
}

// The storage is itself a notification and takes the menu's place, which closes the menu. A call
// to Back afterwards would clear the storage again; the friend list works the same way.
void SideMenuNotificationRootUIComponent::OnStorage() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::PlayerStorage});
}

void SideMenuNotificationRootUIComponent::OnEnterRewards() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::EnterRewards});
    Back();
}

void SideMenuNotificationRootUIComponent::OnClasses() {
    // The menu stays open when the class screen could not be opened.
    if (ClassChangeUtils::TryOpenClassChangeScreen(*store, *currentState.PlayerLocation)) {
        Back();
    }
}

void SideMenuNotificationRootUIComponent::OnSettingsClick() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Settings});
    Back();
}

// Three outcomes, tried in order: an active PvP mode sends the mode change and goes no further, a
// blocked exit shows its message, and otherwise leaving the location begins. None of them closes
// the menu here.
void SideMenuNotificationRootUIComponent::OnMapClick() {
    const Battle::UnitState player = unitStates->GetOrDefault(currentState.PlayerInGame->Id);
    if (player.IsPvPModeActive) {
        Send<StaticGroup>(Model::ChangePlayerPVPModeEvent::Instance());
        return;
    }
    const Model::LocationExitBlockState& block = *currentState.LocationExitBlock;
    if (block.IsBlocked()) {
        // A block without a text stops the exit silently, so no empty popup appears.
        if (std::string message = block.GetMessage(); !message.empty()) {
            store->Dispatch(Model::PopupMessageAddedEvent{
                .Message = {.Position = Model::MessagePopupPosition::Default, .Message = std::move(message)}});
        }
        return;
    }
    Send<StaticGroup>(Model::ExitFromLocationStartedEvent());
}

void SideMenuNotificationRootUIComponent::OnDiaryClick() {
    Back();
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Diary});
    Send<StaticGroup>(Model::DiaryScreenShown{.Source = "side_menu"});
}

void SideMenuNotificationRootUIComponent::OnShopClick() {
    ShopScreenUtils::OpenShop(*store);
    Back();
}

void SideMenuNotificationRootUIComponent::OnFriendsClick() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::FriendList});
}

// Only asks for confirmation; the link is opened by OnSupportApplyClick once the player agrees.
void SideMenuNotificationRootUIComponent::OnSupportClick() {
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = supportMessage.GetParameters(
            *localizationProvider,
            {.OnApplyClick = {this, &SideMenuNotificationRootUIComponent::OnSupportApplyClick}})});
}

void SideMenuNotificationRootUIComponent::OnSupportApplyClick() {
    // Asked again here because the singleton read below needs an entry in the registry.
    if (!HasSupport()) {
        return;
    }
    // The letter is filled in from the player's state and client information as they are at the
    // moment of agreement.
    Application::OpenLink(Support::SupportUtils::GetSupportMessageEmailLink(
        Support::SupportUtils::GetLetterArguments(currentState.Player.State.Get(), currentState.ClientInfo),
        supportConfigRegistry->GetSingleton(), *localizationProvider));
}

void SoundMuteRootUIComponent::OnCreate() {
    settingsButton->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void SoundMuteRootUIComponent::OnRender() {
    // The two images serve as sources of sprites for the one shown. A volume of 0 gives the
    // picture of disable, and anything above it that of enable.
    const Handle<Canvas::Image>& shown = currentState.SettingsState->MusicVolume > 0 ? enable : disable;
    settingsImage->SetSprite(shown->GetSprite());
}

} // namespace Orvane::Client::SideMenu
