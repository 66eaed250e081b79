#pragma once

#include <vector>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/content_delivery/download_button.h"
#include "client/energy_keys/energy_keys_preview.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_button.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/content_delivery/download_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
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
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

struct GlobalMapRootCurrentState {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::DownloadState> DownloadState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::GlobalMapState> GlobalMapState;
};

// The hub over the map: the player's currencies, reputations, energy keys, the shop and the download. It shows over the
// map and its location panel, and gives way to every other screen.
class GlobalMapRootUIComponent final : public UI::RootUIComponent<GlobalMapRootCurrentState> {
public:
    // Whether the hub shows over this screen and notification.
    static bool IsOverlayVisible(Rules::ScreenType screen, Rules::NotificationType notification);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnItemClick(const UI::IInfoTooltipTarget& target);
    void OnReputationClick(Core::FractionId fraction, const Handle<Canvas::RectTransform>& rect);
    void OnEnergyKeysClick(const Handle<Canvas::RectTransform>& rect);
    void OnShopClick();
    void ShowAstralTideInfo(Core::InformationId informationId);

    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::IShopScheduleService> shopScheduleService;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Services::GlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Rules::AstralTideVisualRegistry> astralTideVisualRegistry;
    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    Handle<FractionReputation::FractionReputationsContainerUIComponent> reputationsContainerUIComponent;
    Handle<EnergyKeys::EnergyKeysPreviewUIComponent> energyKeysPreview;
    Handle<ShopScreens::ShopButtonUIComponent> shopButton;
    Handle<ContentDelivery::DownloadButtonUIComponent> downloadButtonUIComponent;
    Handle<AstralTidePreviewUIComponent> astralTidePreviewUIComponent;
    std::vector<Core::ItemId> currencies;

    ORVANE_FIELDS(itemVisualRegistry, diaryRegistry, fractionVisualRegistry, energyKeysRegistry, timeProvider,
                  localizationProvider, shopScheduleService, availableShopOffersService, globalMapNodeDataProvider,
                  astralTideVisualRegistry, viewToggler, currencyItemContainerComponent,
                  reputationsContainerUIComponent, energyKeysPreview, shopButton, downloadButtonUIComponent,
                  astralTidePreviewUIComponent, currencies)
};

// Turns on the camera of the background while a location's panel or the astral tide's notice covers the map.
class GlobalMapSelectedLocationBackgroundController final : public ObjectComponent {
public:
    static bool IsBackgroundShown(Rules::ScreenType screen, Rules::NotificationType notification);

private:
    void Init() override { Update(); }
    void OnScreen(const StateChanged<Model::ScreenState>&) { Update(); }
    void OnNotification(const StateChanged<Model::NotificationState>&) { Update(); }
    void Update();

    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Handle<SceneObject> overlayCamera;

    ORVANE_FIELDS(screenState, notificationState, overlayCamera)
    ORVANE_HANDLERS(OnScreen, OnNotification)
};

} // namespace Orvane::Client::GlobalMap
