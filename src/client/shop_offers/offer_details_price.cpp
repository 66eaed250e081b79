/*
 * Draws the price area of an offer from the current card state: the buy button with its discount
 * labels, the ad button, and the plain open and close buttons. The buy and ad buttons look the
 * offer up in the same ad registry, so one hides where the other shows. Clicks are wired once on
 * creation, while prices, icons and visibility are worked out again on each state change. The buy
 * button takes its amounts from ShopOfferUtils and passes them on to the discount labels.
 */
#include "client/shop_offers/offer_details_price.h"

#include "client/common/common_buttons.h"
#include "client/shop_offers/offer_card_context.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/rewards/ads_state.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopOffers {

void ShopOfferDetailsSaleUIComponent::OnRender() {
    viewToggler->SetVisible(currentState.IsActive);
    // The text is written only while the label is active and its percent differs from the last one
    // written, so an inactive label keeps its old text and shownPercent still matches it. With the
    // default mask, 30 gives "-30%".
    if (currentState.IsActive && shownPercent != currentState.CostParameters.SalePercent) {
        shownPercent = currentState.CostParameters.SalePercent;
        saleValueText->SetText(FormatText(mask, *shownPercent));
    }
}

void ShopOfferDetailsBuyButtonUIComponent::OnCreate() {
    // The handler reads currentState at the moment of the click, so one subscription is enough
    // when the component is given another offer later.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.ShopOfferConfigId); });
}

void ShopOfferDetailsBuyButtonUIComponent::OnStateChanges() {
    const ShopOfferCardContext& context = *currentState.Context;
    const Core::ShopOfferConfigId offer = currentState.ShopOfferConfigId;
    // Nothing under the root is updated for an ad offer; the first state with another kind of
    // offer sets it all again.
    if (context.AdOffers->ContainsKey(offer)) {
        rootViewToggler->SetVisible(false);
        return;
    }
    rootViewToggler->SetVisible(true);
    const bool isOpened = ShopOfferUtils::IsOfferWithScreenView(offer, *context.LootBoxOffers);
    // The separate open label counts only when both its root and its text are set. With one of
    // them missing, the label goes to valueText.
    const bool hasOpenLabel = openRoot && openText;
    if (hasOpenLabel) {
        openRoot->SetVisible(isOpened);
    }
    if (isOpened) {
        // The open label stands alone: no currency is asked here.
        (hasOpenLabel ? openText : valueText)->SetText(context.Texts->GetLocalizedString(openId));
        // Empty cost parameters have the type Invalid, which turns the icon off.
        SetCurrencyIcon(currencyIcon, {});
        // valueText carries the open label when there is no separate one, so the valid root has to
        // stay visible in that case.
        validRoot->SetVisible(!hasOpenLabel);
        invalidRoot->SetVisible(false);
        previousToggler->SetVisible(false);
        // Both discount labels are switched off here because the return below skips the code that
        // would otherwise update them.
        UpdateComponent(defaultSaleLabel)->IsActive = false;
        UpdateComponent(hotSaleLabel)->IsActive = false;
        return;
    }
    const CostParameters cost = ShopOfferUtils::GetCostParameters(offer, *context.AvailableOffers, *context.Prices,
                                                                  *context.Sales, *context.Hierarchy);
    const bool invalid = cost.Type == CostType::Invalid;
    validRoot->SetVisible(!invalid);
    invalidRoot->SetVisible(invalid);
    // At most one of the two discount labels is active: a scheduled offer, or one with a scheduled
    // parent, uses the hot one. An invalid cost can still carry a sale percent, so onSale checks
    // both.
    const bool hot = context.Schedule->IsScheduleTargetOrHierarchyParent(offer);
    const bool onSale = !invalid && cost.SalePercent > 0;
    UpdateComponent(defaultSaleLabel, {.IsActive = !hot && onSale, .CostParameters = cost});
    UpdateComponent(hotSaleLabel, {.IsActive = hot && onSale, .CostParameters = cost});
    if (invalid) {
        return;
    }
    SetCurrencyIcon(currencyIcon, cost);
    valueText->SetText(cost.Type == CostType::Free ? context.Texts->GetLocalizedString(freeLabelId) : cost.ValueString);
    previousToggler->SetVisible(cost.SalePercent > 0);
    if (cost.SalePercent > 0) {
        SetCurrencyIcon(previousCurrencyIcon, cost);
        previousValueText->SetText(cost.PreviousValueString);
    }
}

void ShopOfferDetailsBuyButtonUIComponent::SetCurrencyIcon(const Handle<UI::ContentImage>& image,
                                                           const CostParameters& cost) const {
    // The image is optional.
    if (!image) {
        return;
    }
    image->Owner().SetActive(cost.Type == CostType::Currency);
    static const AssetReference none;
    // A cost without a known currency item finds no visual, so the image gets the empty reference
    // and does not keep the icon of an earlier offer.
    const Rules::ItemVisualEntry* visual = currentState.Context->ItemVisuals->TryGet(cost.CurrencyItemId);
    image->SetReference(visual ? visual->GetByRank(0).Icon : none);
}

void ShopOfferDetailsAdsButtonUIComponent::OnCreate() {
    // Set once here; OnStateChanges edits the same state field by field and leaves OnClick alone.
    adsButtonUIComponent->InitState().OnClick = [this] { currentState.OnClick(currentState.ShopOfferConfigId); };
}

void ShopOfferDetailsAdsButtonUIComponent::OnStateChanges() {
    const ShopOfferCardContext& context = *currentState.Context;
    const Rules::ShopOfferAdsConfig* ads = context.AdOffers->TryGet(currentState.ShopOfferConfigId);
    const auto edit = UpdateComponent(adsButtonUIComponent);
    // The fields are filled for an offer without ads too: the button then becomes inactive and its
    // ad id is reset, so the id of an earlier offer does not linger.
    edit->IsActive = ads != nullptr;
    edit->AdConfigId = ads ? ads->AdConfigId : Core::AdConfigId();
    edit->AdsState = currentState.Snapshots.AdsState;
    edit->AdsRuntimeState = currentState.Snapshots.AdsRuntimeState;
    edit->LocalizationProvider = context.Texts;
    edit->TimeProvider = Handle<Core::ITimeProvider>(context.Time);
    edit->AdsProviderService = context.Ads;
    edit->AdsConfigVisualRegistry = context.AdsVisuals;
}

void ShopOfferDetailsCloseButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnBackClick(); });
}

void ShopOfferDetailsOpenButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.ShopOfferConfigId); });
}

} // namespace Orvane::Client::ShopOffers
