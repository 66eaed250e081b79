/*
 * Runs the window that shows a single offer as a large card. The notification state says whether
 * it is open and the shop notification state which offer it shows; OnStateChanges takes the card
 * for that offer from a pool, and OnRender sets what is visible. A click does not hide anything
 * itself: it dispatches an event, and the window closes once the changed state comes back through
 * OnStateChanges. The OfferWindow functions get the store, the view and the context as arguments,
 * so that another window with one card can use them.
 */
#include "client/shop_screens/offer_popup.h"

#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/client_info_tooltips.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rules/shop/config/offer_registries.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopScreens {

using Rules::NotificationType;

// A refused click is stored as well, so steady tapping keeps the block alive. With 11 frames and a
// first click at 100, clicks at 108 and 116 are refused, and one at 127 passes, since 127 - 116 is
// not below 11.
bool IsDoubleClick(int& lastClickFrame, int frames) {
    const int frame = Clock::FrameCount();
    const bool isDouble = frame - lastClickFrame < frames;
    lastClickFrame = frame;
    return isDouble;
}

void ShopOfferNotificationRootUIComponent::OnCreate() {
    backButton->OnClick.Subscribe(this, &ShopOfferNotificationRootUIComponent::OnBackgroundClick);
    if (currencyItemContainerComponent) {
        currencyItemContainerComponent->InitState().OnClick = {this,
                                                               &ShopOfferNotificationRootUIComponent::OnItemInfoClick};
    }
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ShopOfferNotificationRootUIComponent::OnBackgroundClick() {
    // Without a shop notification state the tap closes the window; only a state that sets the flag
    // keeps it open.
    if (!currentState.ShopNotificationState || !currentState.ShopNotificationState->DisableBackgroundCloseButton) {
        Back();
    }
}

void ShopOfferNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState &&
                        currentState.NotificationState->ActiveNotification == NotificationType::ShopOffer;
    if (active) {
        // Done at the first opening only, as the flag is not cleared again here. It comes before
        // the card is taken, and the swap below then hides the window until OnRender.
        if (!internalState.IsLayoutInitialized) {
            viewToggler->ForceSetVisible(true);
            UpdateInternalState()->IsLayoutInitialized = true;
        }
        const Core::ShopOfferConfigId selected = currentState.ShopNotificationState
                                                     ? currentState.ShopNotificationState->SelectedPackId
                                                     : Core::ShopOfferConfigId();
        ShopOffers::ShopOfferCardContext& context = *cardContext;
        // The card is changed for another offer or when there is none yet. Closing does not give
        // it back, so opening the same offer again reuses it.
        if (selected != internalState.ActiveView.Id || !internalState.ActiveView.View) {
            viewToggler->SetVisible(false);
            if (const Handle<ShopOffers::ShopOfferUIComponent> old = internalState.ActiveView.View) {
                // The pool gets the card back under the template it was taken with, which is why
                // the view remembers it. The template of the newly selected offer may be a
                // different one.
                context.Pool->Return(internalState.ActiveView.NotificationId.Value, &old->Owner());
            }
            const Core::ShopOfferNotificationViewConfigId template_ = context.Visuals->Get(selected).NotificationViewId;
            const Handle<SceneObject> card = context.Pool->Get(template_, root);
            UpdateInternalState()->ActiveView = {selected, template_,
                                                 card->GetComponent<ShopOffers::ShopOfferUIComponent>()};
        }
        if (currencyItemContainerComponent) {
            // Only these two fields are edited, which leaves the OnClick set in OnCreate in place.
            const auto edit = UpdateComponent(currencyItemContainerComponent);
            edit->Currency = currentState.CurrencyState;
            edit->ItemVisualRegistry = context.ItemVisuals;
        }
        // Runs at each state change while the window is open, even for the same offer, because the
        // snapshots that the card draws from may have changed.
        UpdateComponent(internalState.ActiveView.View,
                        {.ShopOfferConfigId = selected,
                         .Position = ShopOffers::OrderType::First,
                         .OnClick = {this, &ShopOfferNotificationRootUIComponent::OnBuyClick},
                         .OnItemClick = {this, &ShopOfferNotificationRootUIComponent::OnItemClick},
                         .OnItemPreviewClick = {this, &ShopOfferNotificationRootUIComponent::OnItemInfoClick},
                         .OnBackClick = {this, &ShopOfferNotificationRootUIComponent::Back},
                         .Snapshots = ShopOffers::SnapshotsOf(currentState),
                         .Context = cardContext});
    }
    // Acting on a change alone registers the window as a back target once per opening and removes
    // it once per closing.
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
}

void ShopOfferNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    OfferWindow::RenderCard(internalState.ActiveView, internalState.IsActive, currencyViewToggler, *cardContext);
    PlaceTheCurrencies();
}

// Over the shop the bar lies on the shop's own, which it lights up. Over anything else it stands inside the card, in
// its bottom left corner under the picture: above the card lie the HUD's counters and buttons, the map's and the camp's
// alike, and below its right corner the camp's pocket and interaction buttons.
void ShopOfferNotificationRootUIComponent::PlaceTheCurrencies() {
    const Handle<Canvas::RectTransform> bar =
        currencyViewToggler ? currencyViewToggler->Owner().GetComponent<Canvas::RectTransform>() : nullptr;
    if (!bar) {
        return;
    }
    if (currentState.ScreenState && currentState.ScreenState->ActiveScreen == Rules::ScreenType::Shop) {
        // With the pivot in the middle of its right edge, the bar has that point 168 to the left
        // of the top right corner and 104 below it.
        bar->SetAnchors(Canvas::Anchors::At(1, 1));
        bar->SetPivot({1, 0.5f});
        bar->SetAnchoredPosition(OverTheShop);
        return;
    }
    const Handle<Canvas::RectTransform> card = root ? root->GetComponent<Canvas::RectTransform>() : nullptr;
    // Measured from the centre. A card of 800 by 600 has its corner at (-400, -300), so the bar's
    // own bottom left corner lands at (-360, -252). Without a card the bar starts at (40, 48) from
    // the centre.
    const Vector2 corner = card ? Vector2(-card->Size().x / 2, -card->Size().y / 2) : Vector2(0, 0);
    bar->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
    bar->SetPivot({0, 0});
    bar->SetAnchoredPosition(corner + InTheCorner);
}

void ShopOfferNotificationRootUIComponent::OnBuyClick(Core::ShopOfferConfigId offerId) {
    if (IsDoubleClick(internalState.LastClickFrame, DoubleClickFrames)) {
        return;
    }
    // Back sets the active notification to None. Called after the steps below, it would overwrite
    // a notification that they had made active.
    Back();
    const ShopOffers::ShopOfferCardContext& context = *cardContext;
    // Loot box offers with a screen of their own are opened there, and no purchase starts from
    // this window.
    if (ShopOffers::ShopOfferUtils::IsOfferWithScreenView(offerId, *context.LootBoxOffers)) {
        ShopOffers::ShopOfferUtils::OpenLootBoxScreen(*store, *this, offerId, *context.LootBoxOffers,
                                                      *context.LootBoxPacks, "ShopOffer");
        return;
    }
    purchaseService->PurchaseAsync(offerId);
}

void ShopOfferNotificationRootUIComponent::Back() {
    OfferWindow::Close(*store);
}

void ShopOfferNotificationRootUIComponent::OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component) {
    OfferWindow::ShowElementInfo(*store, component);
}

void ShopOfferNotificationRootUIComponent::OnItemInfoClick(const UI::IInfoTooltipTarget& target) {
    OfferWindow::ShowItemInfo(*store, target);
}

void OfferWindow::ShowElementInfo(IStore& store, const Tooltips::IGoodsPackElementUIComponent& component) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(store, &component);
}

void OfferWindow::ShowItemInfo(IStore& store, const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(store, target.GetRectTransform(), target.GetItem(), {}, false);
}

// There is one active notification for the whole UI, so this closes whichever is open, not just an
// offer's window.
void OfferWindow::Close(IStore& store) {
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void OfferWindow::RenderCard(const ShopOfferNotificationView& view, bool isActive,
                             const Handle<UI::ViewToggler>& currencyViewToggler,
                             const ShopOffers::ShopOfferCardContext& context) {
    // No card has been taken before the first opening, and OnRender can run earlier than that.
    if (!view.View) {
        return;
    }
    view.View->Owner().SetActive(isActive);
    if (currencyViewToggler) {
        // Follows from the offer alone, whether or not the window is active.
        currencyViewToggler->SetVisible(
            ShopOffers::ShopOfferUtils::IsCurrencyViewActive(view.Id, *context.Hierarchy, *context.Prices));
    }
}

} // namespace Orvane::Client::ShopScreens
