/*
 * Drives two popups of the shop: one that offers packs of a currency the player lacks, and one
 * that reports a failed purchase. Both follow the active notification: OnStateChanges compares it
 * with internalState.IsActive, and OnRender turns that flag into visibility. Closing goes the same
 * way round, as Back dispatches the None notification. The currency popup also gathers the
 * available offers when it opens, picks those that cover the missing amount and passes a chosen
 * one to the purchase service.
 */
#include "client/shop_screens/currency_purchase_popup.h"

#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/offers_container.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/offer_popup.h"
#include "client/tooltips/client_info_tooltips.h"
#include "core/time/time_provider_interface.h"
#include "model/popups/popup_state.h"
#include "model/shop/available_offers_interface.h"
#include "platform/canvas/button.h"
#include "rules/availability/availability_service.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopScreens {

using Rules::NotificationType;

void ShopPurchaseCurrencyNotificationRootUIComponent::OnCreate() {
    backButton->OnClick.Subscribe(this, &ShopPurchaseCurrencyNotificationRootUIComponent::Back);
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, &ShopPurchaseCurrencyNotificationRootUIComponent::Back);
    }
    // The callback is set once here; later updates of the bar change just its currency and
    // visuals.
    if (currencyItemContainerComponent) {
        currencyItemContainerComponent->InitState().OnClick = {
            this, &ShopPurchaseCurrencyNotificationRootUIComponent::OnItemInfoClick};
    }
    // Hides the view at the start, unless a state has already made the popup active.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// Changes the flag and the back trace target together, so that the popup is a target for going
// back just while it is open.
void ShopPurchaseCurrencyNotificationRootUIComponent::SetActive(bool active) {
    UpdateInternalState()->IsActive = active;
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
}

void ShopPurchaseCurrencyNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState &&
                        currentState.NotificationState->ActiveNotification == NotificationType::ShopPurchaseCurrency;
    // Must be worked out before SetActive, which overwrites IsActive; after it, an opening could
    // no longer be told from an update.
    const bool opened = active && !internalState.IsActive;
    if (active != internalState.IsActive) {
        SetActive(active);
    }
    if (!active || !currentState.ShopPurchaseCurrencyNotificationState) {
        return;
    }
    const Model::ShopPurchaseCurrencyNotificationState& request = *currentState.ShopPurchaseCurrencyNotificationState;
    const Configuration::CurrencyItem required = request.RequiredItem;
    // Gathered anew at each opening and kept while the popup is open, so a change of balance
    // chooses again from the same rows without another pass over the registry.
    if (opened || !itemToGoodsPacksMap) {
        itemToGoodsPacksMap = std::make_shared<const CurrencyOffers>(GetAvailableOffers());
    }
    const std::vector<Rules::AmountToOffers>* rows = itemToGoodsPacksMap->Find(required.Id);
    // A currency may be absent from the registry or present with no available rows; both mean
    // there is nothing to sell.
    if (!rows || rows->empty()) {
        // Back tells the store, and SetActive closes this popup at once. A request without a
        // message, the default of ShowNotEnoughCurrencyPopup, ends without a word to the player.
        Back();
        SetActive(false);
        if (!request.MessageOnEmptyOffers.empty()) {
            store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = request.MessageOnEmptyOffers}});
        }
        return;
    }
    ShopOffers::ShopOfferCardContext& context = *cardContext;
    if (currencyItemContainerComponent) {
        const auto edit = UpdateComponent(currencyItemContainerComponent);
        edit->Currency = currentState.CurrencyState;
        edit->ItemVisualRegistry = context.ItemVisuals;
    }
    std::uint32_t have = 0;
    if (currentState.CurrencyState) {
        if (const std::uint32_t* held = currentState.CurrencyState->Currency.Find(required.Id)) {
            have = *held;
        }
    }
    // The amounts are unsigned, so the surplus case has to give 0 instead of wrapping round. With
    // 500 required, 300 held gives 200 and 700 held gives 0.
    const std::uint32_t missing = have > required.Count ? 0 : required.Count - have;
    UpdateComponent(offersContainer,
                    {.Offers = ChooseOffers(*rows, missing, maxPreviewOffersCount),
                     .OnClick = {this, &ShopPurchaseCurrencyNotificationRootUIComponent::OnBuyClick},
                     .OnItemClick = {this, &ShopPurchaseCurrencyNotificationRootUIComponent::OnItemClick},
                     .OnItemPreviewClick = {this, &ShopPurchaseCurrencyNotificationRootUIComponent::OnItemInfoClick},
                     .Snapshots = ShopOffers::SnapshotsOf(currentState),
                     .Context = cardContext});
}

std::vector<Core::ShopOfferConfigId>
ShopPurchaseCurrencyNotificationRootUIComponent::ChooseOffers(const std::vector<Rules::AmountToOffers>& rows,
                                                              std::uint32_t missing, int maxCount) {
    // Keeps the rows that cover the missing amount, in their given order. For rows of 100, 250 and
    // 500, a missing 200 gives the last two; a missing 900 gives none, and the fallback below
    // offers the 500.
    std::vector<Core::ShopOfferConfigId> offers;
    for (const Rules::AmountToOffers& row : rows) {
        if (row.MaxValue >= missing) {
            offers.push_back(row.OfferId);
        }
    }
    if (offers.empty() && maxCount >= 1 && !rows.empty()) {
        const Rules::AmountToOffers* largest = &rows.front();
        for (const Rules::AmountToOffers& row : rows) {
            // Equal rows replace the earlier one, so of two rows with 500 the later is offered.
            if (row.MaxValue >= largest->MaxValue) {
                largest = &row;
            }
        }
        offers.push_back(largest->OfferId);
    }
    // Cuts from the end, so earlier rows have priority. A limit of 0 or less leaves the list
    // empty, and std::max keeps a negative one from becoming a huge size.
    if (static_cast<int>(offers.size()) > maxCount) {
        offers.resize(static_cast<std::size_t>(std::max(maxCount, 0)));
    }
    return offers;
}

CurrencyOffers ShopPurchaseCurrencyNotificationRootUIComponent::GetAvailableOffers() const {
    const OrderedSet<Core::ShopOfferConfigId> available = cardContext->AvailableOffers->GetAvailableOffers();
    // Read once, so that all groups are judged at the same moment.
    const DateTime now = cardContext->Time->Current();
    CurrencyOffers offers;
    for (const auto& [id, entry] : *shopPurchaseCurrencyRegistry) {
        std::vector<Rules::AmountToOffers> rows;
        for (const Rules::OfferWithRules& group : entry.Offers) {
            // Two filters apply: the rules of the group decide for all its rows, then each row's
            // offer must itself be available.
            if (!availabilityService->IsAvailable(group.Rules, now)) {
                continue;
            }
            for (const Rules::AmountToOffers& row : group.Offers) {
                if (available.Contains(row.OfferId)) {
                    rows.push_back(row);
                }
            }
        }
        // Added even when no row passed, so the reader has to check for an empty list as well as a
        // missing one.
        offers.Add(entry.CurrencyId, std::move(rows));
    }
    return offers;
}

void ShopPurchaseCurrencyNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ShopPurchaseCurrencyNotificationRootUIComponent::OnBuyClick(Core::ShopOfferConfigId offerId) {
    // Ignores the second of two quick clicks, which could otherwise start a second purchase.
    if (IsDoubleClick(internalState.LastClickFrame, ShopOfferNotificationRootUIComponent::DoubleClickFrames)) {
        return;
    }
    // Closes the popup before the purchase starts. In the reverse order the None notification
    // could wipe out one raised by the purchase, such as the items received.
    Back();
    // Not awaited, and the returned flag is not used: the service itself shows the outcome.
    purchaseService->PurchaseAsync(offerId);
}

// Leaves internalState alone; the popup closes when OnStateChanges sees the new notification.
void ShopPurchaseCurrencyNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void ShopPurchaseCurrencyNotificationRootUIComponent::OnItemClick(
    const Tooltips::IGoodsPackElementUIComponent& component) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &component);
}

// Serves the items previewed on offer cards and the views of the currency bar alike, as both give
// a rectangle to point at and an item.
void ShopPurchaseCurrencyNotificationRootUIComponent::OnItemInfoClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

void ShopPurchaseFailedNotificationRootUIComponent::OnCreate() {
    backButton->OnClick.Subscribe(this, &ShopPurchaseFailedNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ShopPurchaseFailedNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState &&
                        currentState.NotificationState->ActiveNotification == NotificationType::ShopFailedPurchase;
    // Acts on a change alone, so other state updates do not set the back trace target again.
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
}

void ShopPurchaseFailedNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ShopPurchaseFailedNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::ShopScreens
