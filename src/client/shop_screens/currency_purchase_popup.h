/*
 * Declares two windows of the shop that stand over the rest of the UI: one lists packs of a
 * currency, the other reports a failed purchase. Each has a struct of snapshots, through which it
 * reads the game's state, and a small internal struct for what it must remember between updates.
 * The first also keeps a map of the offers by currency. ChooseOffers is static and works on the
 * rows passed to it, so it reads no member of an open window.
 */
#pragma once

#include <vector>

#include "client/shop_offers/offer_card_state.h"
#include "model/ads/ads_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/shop/config/catalogue_registries.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/rewards/ads_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
// This and the types below are only declared, since the header holds no more than handles and
// references to them. A source file that calls into one has to include its full header itself, as
// offer_popup.cpp does with the button's.
class Button;
}

namespace Orvane::Services {
class IShopPurchaseService;
}

namespace Orvane::Rules {
class IAvailabilityService;
}

namespace Orvane::Client::ShopOffers {
class ShopOffersContainerUIComponent;
}

namespace Orvane::Client::ShopScreens {

class CurrencyItemContainerUIComponent;

using CurrencyOffers = OrderedMap<Core::ItemId, std::vector<Rules::AmountToOffers>>;

// Apart from ShopPurchaseCurrencyNotificationState, these are the snapshots that the offer popup
// reads too, less its ScreenState. A snapshot can be empty, so test it before reading through it,
// as the offer popup does.
struct ShopPurchaseCurrencyNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::ShopNotificationState> ShopNotificationState;
    Snapshot<Model::ShopPurchaseCurrencyNotificationState> ShopPurchaseCurrencyNotificationState;
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
};

struct ShopPurchaseCurrencyNotificationInternalState {
    bool IsActive = false;
    // Counted in frames, not in seconds.
    int LastClickFrame = 0;
};

// Offered to a player who lacks a currency: the packs of it that cover the shortfall, the smallest first. Without
// such a pack it closes at once and only says so.
class ShopPurchaseCurrencyNotificationRootUIComponent final
    : public UI::RootUIComponent<ShopPurchaseCurrencyNotificationCurrentState,
                                 ShopPurchaseCurrencyNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // The only handler named in ORVANE_METHODS below, so a new name here has to be carried over
    // there.
    void Back() override;
    // The three click handlers have the signatures of the offer popup's, which binds them to a
    // card's OnClick, OnItemClick and OnItemPreviewClick.
    void OnBuyClick(Core::ShopOfferConfigId offerId);
    void OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component);
    void OnItemInfoClick(const UI::IInfoTooltipTarget& target);
    // By currency, the rows of offers whose rules hold now and that the shop has on sale.
    CurrencyOffers GetAvailableOffers() const;
    void SetActive(bool active);

    // The offers to list for a shortfall, in the order of the rows, at most `maxCount` of them.
    static std::vector<Core::ShopOfferConfigId> ChooseOffers(const std::vector<Rules::AmountToOffers>& rows,
                                                             std::uint32_t missing, int maxCount);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Services::IShopPurchaseService> purchaseService;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<Rules::ShopPurchaseCurrencyRegistry> shopPurchaseCurrencyRegistry;
    Need<ShopOffers::ShopOfferCardContext> cardContext;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> backButton;
    Handle<Canvas::Button> closeButton;
    Handle<ShopOffers::ShopOffersContainerUIComponent> offersContainer;
    Handle<CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    // Only a default: the count stands in ORVANE_FIELDS beside the services and widgets.
    int maxPreviewOffersCount = 4;
    // Built when the window opens, and kept while it stays open.
    std::shared_ptr<const CurrencyOffers> itemToGoodsPacksMap;

    // Lists every field except itemToGoodsPacksMap, which is filled while the game runs.
    ORVANE_FIELDS(purchaseService, availabilityService, shopPurchaseCurrencyRegistry, cardContext, viewToggler,
                  backButton, closeButton, offersContainer, currencyItemContainerComponent, maxPreviewOffersCount)
    ORVANE_METHODS(Back)
};

// The notification state is enough here: the text is fixed, so no offer, price or balance has a
// say in what is shown.
struct ShopPurchaseFailedNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
};

struct ShopPurchaseFailedNotificationInternalState {
    // Separate from the snapshot above, so that an update can tell the window opening or closing
    // from a change that leaves it as it was.
    bool IsActive = false;
};

// Says that a purchase failed; its text is fixed.
class ShopPurchaseFailedNotificationRootUIComponent final
    : public UI::RootUIComponent<ShopPurchaseFailedNotificationCurrentState,
                                 ShopPurchaseFailedNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> backButton;

    ORVANE_FIELDS(viewToggler, backButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ShopScreens
