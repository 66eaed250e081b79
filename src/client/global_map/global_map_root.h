/*
 * Gathers the state snapshots that the map's hub is drawn from, and declares the two objects that
 * react to the current screen and notification. The hub gets its input as one bundle,
 * GlobalMapRootCurrentState, through its base class, and holds its services and views as fields.
 * The background controller works apart from the hub: it holds the screen and notification states
 * itself and runs one Update at its start and on either change. Both express their visibility rule
 * as a static function of a screen and a notification, so the rule can be asked without an object.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
// These types are named below only as arguments of Snapshot, Need and Handle, so declarations are
// enough here. Code that reads their members has to include their definitions.
struct AstralTideState;
struct DownloadState;
class IAvailableShopOffersService;
class IShopScheduleService;
} // namespace Orvane::Model
namespace Orvane::Rules {
struct AstralTideVisualRegistry;
struct EnergyKeysRegistry;
} // namespace Orvane::Rules
namespace Orvane::Services {
class GlobalMapNodeDataProvider;
} // namespace Orvane::Services
namespace Orvane::State {
struct EnergyState;
struct PlayerTimeState;
} // namespace Orvane::State
namespace Orvane::Client::ContentDelivery {
class DownloadButtonUIComponent;
} // namespace Orvane::Client::ContentDelivery
namespace Orvane::Client::EnergyKeys {
class EnergyKeysPreviewUIComponent;
} // namespace Orvane::Client::EnergyKeys
namespace Orvane::Client::FractionReputation {
class FractionReputationsContainerUIComponent;
} // namespace Orvane::Client::FractionReputation
namespace Orvane::Client::ShopScreens {
class ShopButtonUIComponent;
} // namespace Orvane::Client::ShopScreens
namespace Orvane::Client::GlobalMap {
class AstralTidePreviewUIComponent;
} // namespace Orvane::Client::GlobalMap

namespace Orvane::Client::GlobalMap {

// Each field bears the name of its own type, so the types stay qualified with State:: or Model::.
// A bare type name would change its meaning inside the struct once the field is declared, which
// C++ does not allow.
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
    // The overrides are private because they are reached through the base class's virtual calls,
    // not by users of the hub.
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnItemClick(const UI::IInfoTooltipTarget& target);
    // The click brings the fraction's id along with the rectangle, so one handler can serve any
    // number of fractions.
    void OnReputationClick(Core::FractionId fraction, const Handle<Canvas::RectTransform>& rect);
    void OnEnergyKeysClick(const Handle<Canvas::RectTransform>& rect);
    void OnShopClick();
    void ShowAstralTideInfo(Core::InformationId informationId);

    // Need fields are the registries and services that the hub reads, Handle fields are the views
    // that it drives.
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

    // The list names every field of the class, the plain currencies vector included. A field added
    // above belongs here too.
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
    // The first Update comes from here, so the camera does not have to wait for a change of screen
    // or notification to get its state.
    void Init() override { Update(); }
    // The handlers ignore the event's content and share one Update, since the answer depends on
    // the screen and the notification together and either may change alone.
    void OnScreen(const StateChanged<Model::ScreenState>&) { Update(); }
    void OnNotification(const StateChanged<Model::NotificationState>&) { Update(); }
    void Update();

    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Handle<SceneObject> overlayCamera;

    // Nothing in the class calls OnScreen or OnNotification directly; they are listed here as the
    // handlers of the two state changes.
    ORVANE_FIELDS(screenState, notificationState, overlayCamera)
    ORVANE_HANDLERS(OnScreen, OnNotification)
};

} // namespace Orvane::Client::GlobalMap
