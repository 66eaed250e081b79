/*
 * Runs the HUD button that shows while a special offer lasts, and the window in which the player
 * pages through the offers. The button sets the active notification and the window opens and
 * closes by it, so neither calls the other. While open, the window fetches the active offers on
 * each state change, picks the one at ActiveIndex and takes a card for it from the pool when
 * needed. An arrow sets CurrentDirector first, which makes PlayChange animate the swap; ResetView
 * then ends it, returns the old card and frees the arrows.
 */
#include "client/special_offers/special_offers_screens.h"

#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_root.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/shop/shop_events.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rules/availability/availability_service.h"
#include "rules/shop/config/offer_registries.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "services/shop/special_offers_service.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/progress/indicators.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Shop {

using Rules::NotificationType;

void ShopSpecialOfferHudButtonRootUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, &ShopSpecialOfferHudButtonRootUIComponent::OnClick);
    }
}

void ShopSpecialOfferHudButtonRootUIComponent::OnStateChanges() {
    const DateTime now = timeProvider->Current();
    // A missing state gives no end time, so the button is hidden just as when no special offer
    // runs.
    const std::optional<DateTime> end = currentState.ShopSpecialOffersState
                                            ? shopSpecialOffersService->TryGetClosestEndTime(
                                                  *availabilityService, *currentState.ShopSpecialOffersState, now)
                                            : std::nullopt;
    viewToggler->SetVisible(end.has_value());
    if (!end) {
        return;
    }
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                       .EndTime = *end,
                                       .Revision = currentState.PlayerTimeState.Revision,
                                       .LocalizationProvider = localizationProvider});
    // The update is set for one past the end, so that it finds the offer over and either moves the
    // timer to the next end or hides the button: with 90 left it is asked for at 91.
    ScheduleUpdate(ShopScreens::SecondsUntil(*end, now) + 1);
}

void ShopSpecialOfferHudButtonRootUIComponent::OnClick() {
    Send<StaticGroup>(Model::ShopSpecialOffersPreviewOpenedEvent{});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopSpecialOffersPreview});
}

void ShopSpecialOffersPreviewRootUIComponent::OnCreate() {
    previousButton->OnClick.Subscribe(this, [this] { OnChangeSelection(-1); });
    nextButton->OnClick.Subscribe(this, [this] { OnChangeSelection(1); });
    if (currencyItemContainerComponent) {
        currencyItemContainerComponent->InitState().OnClick = {
            this, &ShopSpecialOffersPreviewRootUIComponent::OnItemInfoClick};
    }
    // A window that starts inactive is hidden at once, ahead of the first OnRender.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ShopSpecialOffersPreviewRootUIComponent::OnStateChanges() {
    const bool open = currentState.NotificationState &&
                      currentState.NotificationState->ActiveNotification == NotificationType::ShopSpecialOffersPreview;
    ShopOffers::ShopOfferCardContext& context = *cardContext;
    if (open) {
        const std::vector<Core::ShopOfferConfigId> offers =
            currentState.ShopSpecialOffersState
                ? shopSpecialOffersService->GetActiveShopOffersBySpecialOffer(
                      *availabilityService, *currentState.ShopSpecialOffersState, context.Time->Current())
                : std::vector<Core::ShopOfferConfigId>();
        const auto edit = UpdateInternalState();
        edit->ActiveOffersCount = static_cast<int>(offers.size());
        // IsActive still holds the value of the last pass, as it is set at the end of this method.
        // False therefore means that the window is just opening: it starts from the first offer
        // and clears what is left of an unfinished change.
        if (!internalState.IsActive) {
            edit->ActiveIndex = 0;
            ResetView();
        }
        if (offers.empty()) {
            // Nothing is left to show once the last special offer has ended: the window closes.
            Back();
        } else {
            // Offers can end while the window is open, so the index is pulled back to the last
            // one: index 2 with 2 offers left becomes 1.
            if (internalState.ActiveIndex >= internalState.ActiveOffersCount) {
                edit->ActiveIndex = internalState.ActiveOffersCount - 1;
            }
            const Core::ShopOfferConfigId offer = offers[static_cast<std::size_t>(internalState.ActiveIndex)];
            // A card is taken from the pool only for another offer or when there is none yet;
            // otherwise the present card stays and is only updated.
            if (offer != internalState.ActiveView.Id || !internalState.ActiveView.View) {
                const Core::ShopOfferNotificationViewConfigId template_ =
                    context.Visuals->Get(offer).NotificationViewId;
                const Handle<SceneObject> card = context.Pool->Get(template_, root);
                // The old card may still be needed by the animation, so it is set aside here and
                // ResetView gives it back to the pool.
                if (internalState.ActiveView.View) {
                    edit->PreviousView = internalState.ActiveView;
                }
                // The template's id is kept with the card because the pool asks for it when the
                // card is returned.
                edit->ActiveView = {offer, template_, card->GetComponent<ShopOffers::ShopOfferUIComponent>()};
                // A director is set only by an arrow. On opening, or when the shown offer ended by
                // itself, the cards are swapped at once.
                if (internalState.CurrentDirector) {
                    PlayChange();
                } else {
                    ResetView();
                }
            }
            UpdateComponent(internalState.ActiveView.View,
                            {.ShopOfferConfigId = internalState.ActiveView.Id,
                             .Position = ShopOffers::OrderType::First,
                             .OnClick = {this, &ShopSpecialOffersPreviewRootUIComponent::OnBuyClick},
                             .OnItemClick = {this, &ShopSpecialOffersPreviewRootUIComponent::OnItemClick},
                             .OnItemPreviewClick = {this, &ShopSpecialOffersPreviewRootUIComponent::OnItemInfoClick},
                             .OnBackClick = {this, &ShopSpecialOffersPreviewRootUIComponent::Back},
                             .Snapshots = ShopOffers::SnapshotsOf(currentState),
                             .Context = cardContext});
            if (currencyItemContainerComponent) {
                const auto bar = UpdateComponent(currencyItemContainerComponent);
                bar->Currency = currentState.CurrencyState;
                bar->ItemVisualRegistry = context.ItemVisuals;
            }
            // Sent on each pass that shows a card, not only when the offer changes.
            // SpecialOfferNotifiersController handles this event by removing the offer's dot.
            Send<StaticGroup>(Model::ShopOfferOpenedEvent{.ShopOfferConfigId = offer});
        }
    }
    UpdateComponent(positionsContainer, {.ActiveIndicators = internalState.ActiveIndex,
                                         .MaxIndicators = internalState.ActiveOffersCount,
                                         .IsActive = true,
                                         .OnlyActive = true});
    // Only a switch between open and closed gets through, so the back-trace target is not set
    // again on each state change.
    if (internalState.IsActive != open) {
        UpdateInternalState()->IsActive = open;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, open, *store);
    }
}

void ShopSpecialOffersPreviewRootUIComponent::ResetView() {
    // The subscription is dropped with the director, so a later stop of the timeline cannot call
    // OnCompleteTimeline. The empty director also lets OnChangeSelection accept the arrows again.
    if (internalState.CurrentDirector) {
        timelineDone.Unsubscribe();
        internalState.CurrentDirector = {};
    }
    if (const Handle<ShopOffers::ShopOfferUIComponent>& card = internalState.ActiveView.View) {
        // After an animation the card still hangs under nextAnimationRoot, so it is moved back to
        // the window's root and its position is zeroed.
        card->Owner().SetParent(root);
        if (Canvas::RectTransform* rect = Canvas::RectTransform::Of(card->Owner())) {
            rect->SetAnchoredPosition({0, 0});
        }
    }
    if (const Handle<ShopOffers::ShopOfferUIComponent> previous = internalState.PreviousView.View) {
        cardContext->Pool->Return(internalState.PreviousView.NotificationId.Value, &previous->Owner());
        internalState.PreviousView = {};
    }
}

void ShopSpecialOffersPreviewRootUIComponent::PlayChange() {
    if (const Handle<ShopOffers::ShopOfferUIComponent>& previous = internalState.PreviousView.View) {
        previous->Owner().SetParent(activeAnimationRoot);
    }
    internalState.ActiveView.View->Owner().SetParent(nextAnimationRoot);
    // The cards are under their animation roots and the end is subscribed to before the restart,
    // so the timeline moves the right cards and its stop is noticed.
    timelineDone = internalState.CurrentDirector->Stopped.Subscribe(this, [this] { OnCompleteTimeline(); });
    internalState.CurrentDirector->Restart();
}

void ShopSpecialOffersPreviewRootUIComponent::OnCompleteTimeline() {
    ResetView();
    ScheduleRender();
}

void ShopSpecialOffersPreviewRootUIComponent::OnChangeSelection(int delta) {
    // Clicks during an animation are dropped, so a second swap by arrow cannot start on top of the
    // first.
    if (internalState.CurrentDirector || internalState.ActiveOffersCount == 0) {
        return;
    }
    // The selection wraps round: with 3 offers, index 2 plus 1 gives 3 and becomes 0, and index 0
    // minus 1 gives -1 and becomes 2.
    int index = internalState.ActiveIndex + delta;
    if (index >= internalState.ActiveOffersCount) {
        index = 0;
    } else if (index < 0) {
        index = internalState.ActiveOffersCount - 1;
    }
    internalState.ActiveIndex = index;
    // Set before the state is handled, because OnStateChanges chooses between PlayChange and
    // ResetView by it.
    internalState.CurrentDirector = delta < 1 ? previousDirector : nextDirector;
    HandleStateChange();
    ScheduleRender();
}

void ShopSpecialOffersPreviewRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (controllersRoot) {
        controllersRoot->SetActive(internalState.ActiveOffersCount > 1);
    }
    ShopScreens::OfferWindow::RenderCard(internalState.ActiveView, internalState.IsActive, currencyViewToggler,
                                         *cardContext);
}

void ShopSpecialOffersPreviewRootUIComponent::OnBuyClick(Core::ShopOfferConfigId offer) {
    const ShopOffers::ShopOfferCardContext& context = *cardContext;
    // Such an offer is not bought here: its loot box screen opens, and neither the double-click
    // check nor the purchase is reached.
    if (ShopOffers::ShopOfferUtils::IsOfferWithScreenView(offer, *context.LootBoxOffers)) {
        ShopOffers::ShopOfferUtils::OpenLootBoxScreen(*store, *this, offer, *context.LootBoxOffers,
                                                      *context.LootBoxPacks, std::string(Source));
        return;
    }
    if (ShopScreens::IsDoubleClick(internalState.LastClickFrame,
                                   ShopScreens::ShopOfferNotificationRootUIComponent::DoubleClickFrames)) {
        return;
    }
    // The window is asked to close before the purchase starts, so it does not wait for the result.
    Back();
    purchaseService->PurchaseAsync(offer);
}

void ShopSpecialOffersPreviewRootUIComponent::Back() {
    ShopScreens::OfferWindow::Close(*store);
}

void ShopSpecialOffersPreviewRootUIComponent::OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component) {
    ShopScreens::OfferWindow::ShowElementInfo(*store, component);
}

void ShopSpecialOffersPreviewRootUIComponent::OnItemInfoClick(const UI::IInfoTooltipTarget& target) {
    ShopScreens::OfferWindow::ShowItemInfo(*store, target);
}

} // namespace Orvane::Client::Shop
