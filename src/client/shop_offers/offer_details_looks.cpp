/*
 * Applies an offer's appearance to its card: colors, illustrations, texts, labels and the
 * visibility of small parts. Nearly all of it happens in OnRender, which looks up the offer's
 * entries through the context and writes the result straight to canvas objects. Cards are reused,
 * so a widget also has to write the default or hidden case, or the look of the previous offer
 * would remain. The label and the hot sale mark share one schedule check, which keeps them from
 * showing together.
 */
#include "client/shop_offers/offer_details_looks.h"

#include "client/shop_offers/offer_card_context.h"
#include "configuration/localization/localization_provider.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/exception.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopOffers {

namespace {

// Uses Get, which returns a reference, so callers have no null case to handle.
const Rules::ShopOfferVisualEntry& VisualOf(const ShopOfferCurrentState& state) {
    return state.Context->Visuals->Get(state.ShopOfferConfigId);
}

const std::string& Localized(const ShopOfferCurrentState& state, Core::UILocalizationId id) {
    return state.Context->Texts->GetLocalizedString(id);
}

bool IsScheduleHot(const ShopOfferCurrentState& state) {
    return state.Context->Schedule->IsScheduleTargetOrHierarchyParent(state.ShopOfferConfigId);
}

void Paint(const std::vector<Handle<Canvas::Graphic>>& graphics, const Color& color) {
    for (const Handle<Canvas::Graphic>& graphic : graphics) {
        graphic->SetColor(color);
    }
}

} // namespace

void ShopOfferDetailsBorderCustomColorUIComponent::OnRender() {
    const Rules::ShopOfferVisualEntry& visual = VisualOf(currentState);
    // The color counts only when its flag is set; otherwise the template's default is painted,
    // which also clears a custom color left by an earlier offer.
    Paint(borderGraphics, visual.IsCustomBorderColor ? visual.CustomBorderColor : defaultColor);
}

void ShopOfferDetailsHeaderCustomColorUIComponent::OnRender() {
    const Rules::ShopOfferVisualEntry& visual = VisualOf(currentState);
    Paint(headerGraphics, visual.IsCustomHeaderColot ? visual.CustomHeaderColor : defaultColor);
}

void ShopOfferDetailsGradientUIComponent::OnRender() {
    const Rules::ShopOfferVisualEntry& visual = VisualOf(currentState);
    switch (sourceColor) {
    case ShopOfferSourceColor::Highlight:
        gradient->SetColor(visual.HighlightColor);
        return;
    case ShopOfferSourceColor::Marketing:
        gradient->SetColor(visual.MarketingColor);
        return;
    }
    // Reached only when sourceColor holds a value outside the enum, since both cases return.
    gradient->SetColor(Colors::White);
}

void ShopOfferDetailsIconUIComponent::OnRender() {
    const Rules::ShopOfferVisualEntry& visual = VisualOf(currentState);
    // Stays null unless a case matches. An unknown target therefore throws below, whereas the
    // gradient widget falls back to white.
    const AssetReference* reference = nullptr;
    switch (targetIllustration) {
    case ShopOfferIllustrationTarget::Main:
        reference = &visual.MainIllustration;
        break;
    case ShopOfferIllustrationTarget::Additional:
        reference = &visual.AdditionalIllustration;
        break;
    case ShopOfferIllustrationTarget::Marketing:
        reference = &visual.MarketingIllustration;
        break;
    }
    if (!reference) {
        throw ArgumentOutOfRangeException("targetIllustration");
    }
    // An offer without this illustration disables the image and leaves its reference untouched.
    // Enabling is written on every render, so the image comes back for the next offer that has
    // one.
    icon->SetEnabled(reference->IsSet());
    if (reference->IsSet()) {
        icon->SetReference(*reference);
    }
}

void ShopOfferDetailsHeaderUIComponent::OnCreate() {
    // Done at creation, ahead of any particular offer, so the reserve is a fixed size and not the
    // length of the first title.
    headerText->ReserveText(TitleBytes);
}

void ShopOfferDetailsHeaderUIComponent::OnRender() {
    headerText->SetText(
        Localized(currentState, currentState.Context->Offers->Get(currentState.ShopOfferConfigId).TitleId));
}

void ShopOfferDetailsDescriptionUIComponent::OnRender() {
    descriptionText->SetText(
        Localized(currentState, currentState.Context->Offers->Get(currentState.ShopOfferConfigId).DescriptionId));
}

void ShopOfferDetailsMarketingLabelUIComponent::OnRender() {
    labelText->SetText(Localized(currentState, VisualOf(currentState).MarketingLabelId));
}

void ShopOfferDetailsLabelUIComponent::OnRender() {
    // The hot sale wins over the label: the widget hides and returns before any label is looked
    // up.
    if (IsScheduleHot(currentState)) {
        viewToggler->SetVisible(false);
        return;
    }
    // Null when the offer's label id has no entry, and the whole label is then hidden.
    const Rules::ShopLabelVisualEntry* label =
        currentState.Context->Labels->TryGet(VisualOf(currentState).LabelConfigId);
    viewToggler->SetVisible(label != nullptr);
    if (label) {
        // The background is optional in the template, but labelText is used without a test and
        // must be set.
        if (background) {
            background->SetColor(label->Color);
        }
        labelText->SetText(Localized(currentState, label->TitleId));
    }
}

void ShopOfferDetailsHotSaleIndicatorUIComponent::OnRender() {
    // Asks the same question as the label widget, so on a hot offer this one shows and the label
    // hides.
    viewToggler->SetVisible(IsScheduleHot(currentState));
}

void ShopOfferDetailsDisableOnPositionUIComponent::OnRender() {
    // By OrderOf, a lone card counts as First. A piece disabled at First is therefore hidden on
    // it, while one disabled at Last stays. In a row of three, index 2 is Last.
    element->SetActive(currentState.Position != disablePosition);
}

} // namespace Orvane::Client::ShopOffers
