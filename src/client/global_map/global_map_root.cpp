/*
 * Runs the overlay of the global map and the camera behind it. The root sets its children's click
 * handlers once at creation, passes them snapshots and registries on each state change, and shows
 * or hides the whole overlay when rendering. Clicks come back to the root, which answers them with
 * store events, tooltips or the shop. A separate controller switches the overlay camera by the
 * same two values that decide the root's visibility: the active screen and the active
 * notification.
 */
#include "client/global_map/global_map_root.h"

#include <optional>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_tooltip.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_button.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/information.h"
#include "configuration/core/location_constant.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/content_delivery/download_state.h"
#include "model/diaries/diary_ui_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/log.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {
namespace {

const Vector3 DownloadTooltipOffset{-30, 10, 0};

} // namespace

// The screen has to be the bare map or the location info, and the season's announcement hides the
// overlay on both. LocationInfo with no notification gives true, None with AstralTideStarted gives
// false, and another screen gives false whatever the notification.
bool GlobalMapRootUIComponent::IsOverlayVisible(Rules::ScreenType screen, Rules::NotificationType notification) {
    const bool isMapScreen = screen == Rules::ScreenType::None || screen == Rules::ScreenType::LocationInfo;
    return isMapScreen && notification != Rules::NotificationType::AstralTideStarted;
}

// Handlers go into the children's initial state here, while the data they show follows in
// OnStateChanges. Each handler is bound to this root, which holds the store that the children's
// clicks need.
void GlobalMapRootUIComponent::OnCreate() {
    currencyItemContainerComponent->InitState().OnClick = {this, &GlobalMapRootUIComponent::OnItemClick};
    reputationsContainerUIComponent->InitState().OnClick = {this, &GlobalMapRootUIComponent::OnReputationClick};
    energyKeysPreview->InitState().OnClick = {this, &GlobalMapRootUIComponent::OnEnergyKeysClick};
    shopButton->InitState().OnClick = {this, &GlobalMapRootUIComponent::OnShopClick};
    astralTidePreviewUIComponent->InitState().OnClick = {this, &GlobalMapRootUIComponent::ShowAstralTideInfo};
    downloadButtonUIComponent->InitState().OnClick = {
        this, [this] {
            ContentDelivery::ClientInfoTooltipUtils::ShowDownloadInfoOrLastErrorMessage(
                *store, downloadButtonUIComponent.Get(), DownloadTooltipOffset);
        }};
}

void GlobalMapRootUIComponent::OnStateChanges() {
    // A player with no location state yet is put at the home location. The test keeps a location
    // that is already known from being overwritten on later state changes.
    if (!currentState.PlayerLocationState) {
        store->Dispatch(
            State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId});
    }
    {
        // The edit works on the state the component already has: only the fields assigned here
        // change, and the OnClick set in OnCreate stays.
        const auto edit = UpdateComponent(currencyItemContainerComponent);
        edit->Currency = currentState.CurrencyState;
        // The list is set again only when it differs, so an ordinary state change leaves it alone.
        // The comparison goes in order: A, B against A, B is kept, while B, A is replaced.
        if (!std::ranges::equal(edit->Ids.Elements(), currencies)) {
            edit->Ids.SetData(currencies);
        }
        edit->ItemVisualRegistry = itemVisualRegistry;
    }
    {
        const auto edit = UpdateComponent(reputationsContainerUIComponent);
        edit->DiariesState = currentState.DiariesState;
        edit->DiaryRegistry = diaryRegistry;
        edit->FractionVisualRegistry = fractionVisualRegistry;
    }
    UpdateComponent(energyKeysPreview, {.EnergyState = currentState.EnergyState,
                                        .ScreenState = currentState.ScreenState,
                                        .PlayerTimeState = currentState.PlayerTimeState,
                                        .EnergyKeysRegistry = energyKeysRegistry,
                                        .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                        .LocalizationProvider = localizationProvider});
    {
        const auto edit = UpdateComponent(shopButton);
        edit->ScheduleService = shopScheduleService;
        edit->AvailableOffersService = availableShopOffersService;
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->LocalizationProvider = localizationProvider;
    }
    {
        // HasAstralTideTarget takes no arguments, so the preview cannot see from the call that its
        // answer may have changed. The map and diary snapshots are passed along for that reason:
        // dropping them as unread would leave the preview without notice of a new rank or
        // reputation.
        const auto edit = UpdateComponent(astralTidePreviewUIComponent);
        edit->AstralTide = currentState.AstralTideState;
        edit->PlayerLocation = currentState.PlayerLocationState;
        edit->GlobalMap = currentState.GlobalMapState;
        edit->Diaries = currentState.DiariesState;
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->GlobalMapNodeDataProvider = globalMapNodeDataProvider;
        edit->AstralTideVisualRegistry = astralTideVisualRegistry;
        edit->LocalizationProvider = localizationProvider;
    }
    ContentDelivery::DownloadUtils::Update(*downloadButtonUIComponent, currentState.DownloadState);
}

void GlobalMapRootUIComponent::OnRender() {
    // A snapshot that is not there yet counts as None. With both absent the result is None and
    // None, for which IsOverlayVisible returns true, so the overlay does not wait for these
    // states.
    const Rules::ScreenType screen =
        currentState.ScreenState ? currentState.ScreenState->ActiveScreen : Rules::ScreenType::None;
    const Rules::NotificationType notification = currentState.NotificationState
                                                     ? currentState.NotificationState->ActiveNotification
                                                     : Rules::NotificationType::None;
    viewToggler->SetVisible(IsOverlayVisible(screen, notification));
}

void GlobalMapRootUIComponent::OnItemClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

// A fraction's reputation is the progress of its diary: the window of that diary's levels tells where the player
// stands and what each level gives.
void GlobalMapRootUIComponent::OnReputationClick(Core::FractionId fraction, const Handle<Canvas::RectTransform>&) {
    const std::optional<Core::DiaryId> diary = Rules::TryGetDiaryOfFraction(*diaryRegistry, fraction);
    // A fraction without a diary has no levels to show, so the click ends with a warning and
    // leaves both the selected diary and the active notification as they were.
    if (!diary) {
        Log::Warning("No diary holds the reputation of {0}", fraction);
        return;
    }
    // Both events go out in one dispatch with the diary first, so that the levels window opens on
    // the fraction just clicked and not on a diary selected earlier.
    store->Dispatch(
        Model::DiarySelectedDiaryIdChangedEvent{.DiaryId = *diary},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::DiaryReputationLevels});
}

void GlobalMapRootUIComponent::OnEnergyKeysClick(const Handle<Canvas::RectTransform>& rect) {
    // The handle is dereferenced without a test, so the preview has to pass the rectangle of an
    // existing object.
    Tooltips::ClientInfoTooltipUtils::ShowEnergyKeysInfo(*store, *rect);
}

void GlobalMapRootUIComponent::OnShopClick() {
    ShopScreenUtils::OpenShop(*store, Core::ConfigId{0});
}

// The id is the one in the preview's stored copy of the season, so the text belongs to the season
// the block shows, even if another has begun since its last state change.
void GlobalMapRootUIComponent::ShowAstralTideInfo(Core::InformationId informationId) {
    Tooltips::InformationUtils::ShowInformation(*store, informationId, Rules::NotificationType::None);
}

// Not the opposite of IsOverlayVisible: on the location info screen without a notification both
// are true, and on the bare map without one only the overlay is. The season's announcement turns
// the background on and the overlay off, so a change to one rule needs a look at the other.
bool GlobalMapSelectedLocationBackgroundController::IsBackgroundShown(Rules::ScreenType screen,
                                                                      Rules::NotificationType notification) {
    return screen == Rules::ScreenType::LocationInfo || notification == Rules::NotificationType::AstralTideStarted;
}

void GlobalMapSelectedLocationBackgroundController::Update() {
    // Both states are read directly, without the fallback to None that OnRender has, so they must
    // be present before the first call. The camera is set from their current values each time, and
    // no earlier result is kept.
    overlayCamera->SetActive(IsBackgroundShown(screenState->ActiveScreen, notificationState->ActiveNotification));
}

} // namespace Orvane::Client::GlobalMap
