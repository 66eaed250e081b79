/*
 * Declares the HUD button of the running special offers and the preview that a press on it opens.
 * Each component is typed by a struct of snapshots, which is the state it reads; the preview adds
 * an internal struct for its own position, views and animation. Services come in through Need and
 * scene parts through Handle. The work starts from the overridden callbacks and from the public
 * click handlers.
 */
#pragma once

#include "client/shop_offers/offer_card_state.h"
#include "client/shop_screens/offer_popup.h"
#include "configuration/declarations.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Animation {
// Declared here and not included: this header names these types just inside Handle and Need. A
// source file that calls into them has to include their headers itself.
class TimelinePlayer;
}

namespace Orvane::Canvas {
class Button;
}

namespace Orvane::Rules {
class IAvailabilityService;
}

namespace Orvane::Services {
class IShopPurchaseService;
class ShopSpecialOffersService;
} // namespace Orvane::Services

namespace Orvane::UI {
class IndicatorsContainerUIComponent;
class TimerUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
}

namespace Orvane::Client::Shop {

// The members bear the names of their types, so the State:: qualifier must stay: C++ does not
// allow a name used unqualified in a class to change its meaning there.
struct ShopSpecialOfferHudButtonCurrentState {
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
};

// On the HUD while a running special offer has an offer that can be bought: the time until the earliest of them
// ends. A press opens their preview.
class ShopSpecialOfferHudButtonRootUIComponent final
    : public UI::RootUIComponent<ShopSpecialOfferHudButtonCurrentState> {
public:
    void OnClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;

    Need<Rules::IAvailabilityService> availabilityService;
    Need<Services::ShopSpecialOffersService> shopSpecialOffersService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Canvas::Button> button;

    // Repeats the Need and Handle fields by name. One added above belongs in this list too.
    ORVANE_FIELDS(availabilityService, shopSpecialOffersService, timeProvider, localizationProvider, viewToggler,
                  timerUIComponent, button)
    ORVANE_METHODS(OnClick)
};

// Contains the three snapshots of the HUD button and ten more, so that currency, inventory,
// classes, diaries, the map and ads can also bear on what the preview shows.
struct ShopSpecialOffersPreviewCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
};

// What the preview itself remembers between its callbacks, as against the snapshots, which come
// from outside. It starts inactive.
struct ShopSpecialOffersPreviewInternalState {
    bool IsActive = false;
    // Index 0 is no valid card while the count below is still 0, so the count has to be looked at
    // before the index is used.
    int ActiveIndex = 0;
    int ActiveOffersCount = 0;
    int LastClickFrame = 0;
    // Both views are held by value, so their type must be complete here; a forward declaration
    // would not do.
    ShopScreens::ShopOfferNotificationView ActiveView;
    ShopScreens::ShopOfferNotificationView PreviousView;
    Handle<Animation::TimelinePlayer> CurrentDirector;
};

// The offers of the running special offers, one card at a time, with buttons and dots to go through them. With none
// left it closes itself.
class ShopSpecialOffersPreviewRootUIComponent final
    : public UI::RootUIComponent<ShopSpecialOffersPreviewCurrentState, ShopSpecialOffersPreviewInternalState>,
      public Model::IBackTraceTarget {
public:
    static constexpr std::string_view Source = "ShopSpecialOffersPreview";

    // Takes a step from the current card and not an index, so one handler can serve both
    // directions.
    void OnChangeSelection(int delta);
    void OnBuyClick(Core::ShopOfferConfigId offer);
    void OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component);
    void OnItemInfoClick(const UI::IInfoTooltipTarget& target);
    // Implements IBackTraceTarget and stands in ORVANE_METHODS as well, so its name is bound to
    // both.
    void Back() override;
    void OnCompleteTimeline();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void ResetView();
    void PlayChange();

    Need<Services::IShopPurchaseService> purchaseService;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<Services::ShopSpecialOffersService> shopSpecialOffersService;
    Need<ShopOffers::ShopOfferCardContext> cardContext;
    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> controllersRoot;
    Handle<UI::IndicatorsContainerUIComponent> positionsContainer;
    Handle<Canvas::Button> previousButton;
    Handle<Canvas::Button> nextButton;
    Handle<SceneObject> root;
    Handle<SceneObject> activeAnimationRoot;
    Handle<SceneObject> nextAnimationRoot;
    // CurrentDirector in the internal state has the same type as these two and can therefore refer
    // to either.
    Handle<Animation::TimelinePlayer> nextDirector;
    Handle<Animation::TimelinePlayer> previousDirector;
    Handle<UI::ViewToggler> currencyViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    // Not in the field list, as it is neither a Need nor a Handle. Declared last, it is destroyed
    // first, before the director handles above.
    ScopedSubscription timelineDone;

    ORVANE_FIELDS(purchaseService, availabilityService, shopSpecialOffersService, cardContext, viewToggler,
                  controllersRoot, positionsContainer, previousButton, nextButton, root, activeAnimationRoot,
                  nextAnimationRoot, nextDirector, previousDirector, currencyViewToggler,
                  currencyItemContainerComponent)
    ORVANE_METHODS(Back, OnChangeSelection)
};

} // namespace Orvane::Client::Shop
