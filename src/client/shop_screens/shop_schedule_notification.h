#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/canvas/button.h"
#include "rules/locations/location_registry.h"
#include "rules/shop/config/catalogue_registries.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopScreens {

struct ShopScheduledOffersNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
};

struct ShopScheduledOffersNotificationInternalState {
    bool IsActive = false;
};

// Announces the offers that a running schedule has put on sale, counts down to the end of the last schedule and
// leads into the shop at the first section that sells one of them.
class ShopScheduledOffersNotificationRootUIComponent final
    : public UI::RootUIComponent<ShopScheduledOffersNotificationCurrentState,
                                 ShopScheduledOffersNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    void Show();

    // The section that holds the first scheduled offer on sale; none when no section does.
    static std::optional<Core::ConfigId> FindTargetSection(const Model::IAvailableShopOffersService& offers,
                                                           const Model::IShopScheduleService& schedule,
                                                           const Rules::ShopSectionsRegistry& sections);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Model::IShopScheduleService> shopScheduleService;
    Need<Rules::ShopSectionsRegistry> shopSectionsRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Canvas::Button> showButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> closeBackgroundButton;

    ORVANE_FIELDS(availableShopOffersService, shopScheduleService, shopSectionsRegistry, timeProvider,
                  localizationProvider, viewToggler, timerUIComponent, showButton, closeButton, closeBackgroundButton)
    ORVANE_METHODS(Back, Show)
};

// Queues the announcement of scheduled offers, once per run of the client, in the first scene that suits it: the
// global map once its tutorial has been seen, or any location that is no battle, after the tutorial.
class ShopScheduleShowController final : public ObjectComponent {
public:
    static constexpr std::string_view GlobalMapTutorial = "unlock_location";

    void Init() override;

    // Lets a test start as a fresh client would.
    static void ResetForTesting() { isShown = false; }

private:
    bool IsTutorialCompleted() const;
    bool IsSuitableLocation() const;

    static inline bool isShown = false;

    Need<IStore> store;
    Need<Model::IShopScheduleService> shopScheduleService;
    Need<State::PlayerLocationState> playerLocationState;
    Need<State::TutorialState> tutorialState;
    Need<Rules::LocationRegistry> locationRegistry;

    ORVANE_FIELDS(store, shopScheduleService, playerLocationState, tutorialState, locationRegistry)
};

} // namespace Orvane::Client::ShopScreens
