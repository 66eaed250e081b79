#pragma once

#include "client/shop_offers/offer_card_state.h"
#include "core/declarations.h"
#include "model/ads/ads_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/math/vector.h"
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
class Button;
}

namespace Orvane::Services {
class IShopPurchaseService;
}

namespace Orvane::Client::ShopOffers {
class ShopOfferUIComponent;
}

namespace Orvane::Client::ShopScreens {

class CurrencyItemContainerUIComponent;

// A card shown in a window, with the template that it was taken with.
struct ShopOfferNotificationView {
    Core::ShopOfferConfigId Id;
    Core::ShopOfferNotificationViewConfigId NotificationId;
    Handle<ShopOffers::ShopOfferUIComponent> View;

    bool operator==(const ShopOfferNotificationView&) const = default;
};

struct ShopOfferNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::ShopNotificationState> ShopNotificationState;
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
};

struct ShopOfferNotificationInternalState {
    bool IsActive = false;
    ShopOfferNotificationView ActiveView;
    bool IsLayoutInitialized = false;
    int LastClickFrame = 0;
};

// One offer in a large card with its buy button. Buying closes the window first; the purchase service shows what
// came of it.
class ShopOfferNotificationRootUIComponent final
    : public UI::RootUIComponent<ShopOfferNotificationCurrentState, ShopOfferNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    static constexpr int DoubleClickFrames = 11;

    void Back() override;
    void OnBuyClick(Core::ShopOfferConfigId offerId);
    void OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component);
    void OnItemInfoClick(const UI::IInfoTooltipTarget& target);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnBackgroundClick();
    void PlaceTheCurrencies();

    // Where the currency bar stands: on the shop's own, from the top right corner, or this far inside the card's bottom
    // left corner.
    static constexpr Vector2 OverTheShop{-168, -104};
    static constexpr Vector2 InTheCorner{40, 48};

    Need<Services::IShopPurchaseService> purchaseService;
    Need<ShopOffers::ShopOfferCardContext> cardContext;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> backButton;
    Handle<SceneObject> root;
    Handle<UI::ViewToggler> currencyViewToggler;
    Handle<CurrencyItemContainerUIComponent> currencyItemContainerComponent;

    ORVANE_FIELDS(purchaseService, cardContext, viewToggler, backButton, root, currencyViewToggler,
                  currencyItemContainerComponent)
    ORVANE_METHODS(Back)
};

// Whether a click comes too soon after the last one, which it then replaces.
bool IsDoubleClick(int& lastClickFrame, int frames);

// What the windows of one offer's card do alike: the offer popup and the special offers' preview.
namespace OfferWindow {

// The tooltip of what a widget of the card was tapped for: an element of a goods pack, or an item.
void ShowElementInfo(IStore& store, const Tooltips::IGoodsPackElementUIComponent& component);
void ShowItemInfo(IStore& store, const UI::IInfoTooltipTarget& target);
void Close(IStore& store);
// The card is shown while its window is open, and the currency bar with an offer that is priced in a currency.
void RenderCard(const ShopOfferNotificationView& view, bool isActive,
                const Handle<UI::ViewToggler>& currencyViewToggler, const ShopOffers::ShopOfferCardContext& context);

} // namespace OfferWindow

} // namespace Orvane::Client::ShopScreens
