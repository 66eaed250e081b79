/*
 * Lays the offers of each shop section out in columns and keeps cards only for those the scroll
 * shows, taking them from a shared pool and giving them back. A state change computes every
 * offer's place first; the search for visible cards and their placing then read those places. An
 * offer's index is the common key to the offer, its transform and its card slot, and the visible
 * lists hold such indexes. The container narrows each catalogue section to the offers on sale and
 * hands all sections the same card inputs.
 */
#include "client/shop_screens/shop_sections.h"

#include <algorithm>

#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ShopScreens {

namespace {

bool Contains(const std::vector<int>& indexes, int index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

} // namespace

Canvas::RectTransform& ShopSectionUIComponent::RootRect() const {
    return rootRect ? *rootRect : GetRect();
}

int ShopSectionUIComponent::ActiveCardCount() const {
    return static_cast<int>(std::count_if(activeViews.begin(), activeViews.end(),
                                          [](const std::optional<IdToView>& view) { return view.has_value(); }));
}

void ShopSectionUIComponent::OnCreate() {
    visibleIndexes.reserve(INITIAL_VISIBLE_INDEXES_CAPACITY);
    nextVisible.reserve(INITIAL_VISIBLE_INDEXES_CAPACITY);
}

// The size comes from the view the offer is shown with and is remembered by offer, so later
// layouts skip both lookups. With any offer present, the card context must be set.
Vector2 ShopSectionUIComponent::SizeOf(Core::ShopOfferConfigId offer) {
    if (const Vector2* size = offersToSizes.Find(offer)) {
        return *size;
    }
    const ShopOffers::ShopOfferCardContext& context = *currentState.Cards.Context;
    const Vector2 size = context.Views->Get(ViewOf(offer)).ElementSize;
    offersToSizes.Add(offer, size);
    return size;
}

Core::ShopOfferViewConfigId ShopSectionUIComponent::ViewOf(Core::ShopOfferConfigId offer) const {
    return currentState.Cards.Context->Visuals->Get(offer).OfferViewId;
}

// A card keeps its place only while its index still holds an offer of the same view; every card that stays is put at
// its new place, so that a bought limited offer leaves no hole and no card of a wrong view behind.
void ShopSectionUIComponent::OnStateChanges() {
    const int count = currentState.Offers.Count();
    offersTransforms.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        offersTransforms[static_cast<std::size_t>(index)] = {.Size = SizeOf(currentState.Offers[index])};
    }
    const float height = offersLayout ? offersLayout->Preferred(Canvas::Vertical) : RootRect().Height();
    UI::LayoutUtils::CalculateTransformsHorizontalFlow(offersTransforms, height, padding, spaces);
    if (offersLayout) {
        offersLayout->SetPreferred(Canvas::Horizontal,
                                   UI::LayoutUtils::CalculateRequiredSpace(offersTransforms, padding).x);
    }
    // The count is tested first because an offer past the end cannot be looked up. With offers A,
    // B, C of one view and A gone, slot 2 is emptied, while slots 0 and 1 keep their cards and are
    // fed B and C below.
    for (int index = 0; index < static_cast<int>(activeViews.size()); ++index) {
        const std::optional<IdToView>& view = activeViews[static_cast<std::size_t>(index)];
        if (view && (index >= count || view->Id != ViewOf(currentState.Offers[index]))) {
            ReturnCard(index);
        }
    }
    std::erase_if(visibleIndexes, [count](int index) { return index >= count; });
    // The slots never shrink here: those past the new count are already empty, and every remaining
    // visible index needs a slot to read.
    activeViews.resize(std::max(activeViews.size(), static_cast<std::size_t>(count)));
    int childPosition = 0;
    // A visible index whose card was just returned for its view gets a new one at once, without
    // waiting for the next scroll update.
    for (const int index : visibleIndexes) {
        if (!activeViews[static_cast<std::size_t>(index)]) {
            CreateCard(index, childPosition);
        }
        ++childPosition;
    }
    for (int index = 0; index < count; ++index) {
        if (const std::optional<IdToView>& view = activeViews[static_cast<std::size_t>(index)]) {
            Place(*view, index);
            FeedCard(index);
        }
    }
}

void ShopSectionUIComponent::OnRender() {
    if (!currentState.ShopSection) {
        return;
    }
    if (icon) {
        icon->SetReference(currentState.ShopSection->Icon);
    }
    if (title) {
        title->SetText(currentState.Cards.Context->Texts->GetLocalizedString(currentState.ShopSection->TitleId));
    }
}

// Returns what has left the view and leaves missing cards to UpdateContentVisibility. Afterwards
// the visible list is a subset of nextVisible, unless the section is hidden or has no offers, when
// nextVisible is not touched.
void ShopSectionUIComponent::PutAwayHidden(bool isVisible, float start, float end) {
    if (!isVisible) {
        for (const int index : visibleIndexes) {
            ReturnCard(index);
        }
        visibleIndexes.clear();
        return;
    }
    if (offersTransforms.empty()) {
        return;
    }
    FindVisible(start, end);
    std::erase_if(visibleIndexes, [this](int index) {
        if (Contains(nextVisible, index)) {
            return false;
        }
        ReturnCard(index);
        return true;
    });
}

// The put-away pass may already have run for the same range; it then has nothing left to return
// and only refreshes nextVisible. With 0, 1, 2 shown and 2, 3 in view, cards 0 and 1 go back, 2
// stays and 3 is created.
void ShopSectionUIComponent::UpdateContentVisibility(bool isVisible, float start, float end) {
    PutAwayHidden(isVisible, start, end);
    if (!isVisible || offersTransforms.empty()) {
        return;
    }
    int created = 0;
    for (const int index : nextVisible) {
        if (!Contains(visibleIndexes, index)) {
            CreateCard(index, created);
            ++created;
        }
    }
    std::swap(visibleIndexes, nextVisible);
}

// The columns grow to the right, so the right edges rise with the index and the first one in view is found by halves.
void ShopSectionUIComponent::FindVisible(float start, float end) {
    nextVisible.clear();
    const auto rightEdge = [](const UI::LayoutTransform& transform) { return transform.Position.x + transform.Size.x; };
    const auto first =
        std::partition_point(offersTransforms.begin(), offersTransforms.end(),
                             [&](const UI::LayoutTransform& transform) { return rightEdge(transform) < start; });
    // With cards 200 wide and 16 apart, starting at zero, a view from 250 to 500 skips card 0,
    // which ends at 200, takes card 1 (216 to 416) by its right edge and card 2 (432 to 632) by
    // its left, and stops at 648. An edge that just touches the view counts as inside.
    for (auto at = first; at != offersTransforms.end(); ++at) {
        const float left = at->Position.x;
        const float right = rightEdge(*at);
        if (left > end) {
            break;
        }
        const bool leftInside = left >= start && left <= end;
        const bool rightInside = right >= start && right <= end;
        // A card wider than the view has neither edge inside it, so it needs a test of its own.
        const bool covers = left <= start && right >= end;
        if (leftInside || rightInside || covers) {
            nextVisible.push_back(static_cast<int>(at - offersTransforms.begin()));
        }
    }
}

void ShopSectionUIComponent::ReturnCard(int index) {
    if (index < 0 || index >= static_cast<int>(activeViews.size())) {
        return;
    }
    std::optional<IdToView>& view = activeViews[static_cast<std::size_t>(index)];
    if (!view) {
        return;
    }
    if (view->View) {
        if (Canvas::RectTransform* rect = Canvas::RectTransform::Of(*view->View)) {
            // Place ties a card to the top left corner; it is centred again before it goes to the
            // pool.
            rect->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
            rect->SetPivot({0.5f, 0.5f});
        }
        currentState.Cards.Context->Pool->Return(view->Id.Value, view->View, view->Offer);
    }
    view.reset();
}

void ShopSectionUIComponent::CreateCard(int index, int childPosition) {
    if (index < 0 || index >= static_cast<int>(offersTransforms.size())) {
        return;
    }
    if (activeViews.size() < offersTransforms.size()) {
        activeViews.resize(offersTransforms.size());
    }
    const Core::ShopOfferViewConfigId viewId = ViewOf(currentState.Offers[index]);
    const SceneParent parent = offersLayout ? SceneParent(offersLayout) : SceneParent(RootRect());
    const Core::ShopOfferConfigId offer = currentState.Offers[index];
    const Handle<SceneObject> card = currentState.Cards.Context->Pool->Get(viewId, parent, offer);
    card->SetSiblingIndex(childPosition);
    IdToView& view = activeViews[static_cast<std::size_t>(index)].emplace(
        IdToView{viewId, card, card->GetComponent<ShopOffers::ShopOfferUIComponent>(), offer});
    Place(view, index);
    FeedCard(index);
}

void ShopSectionUIComponent::Place(const IdToView& view, int index) const {
    Canvas::RectTransform* rect = Canvas::RectTransform::Of(*view.View);
    if (!rect) {
        return;
    }
    // Anchor and pivot at the top left make the anchored position the offset of the card's own
    // corner. Layout y grows downwards and canvas y upwards, so a place of (216, 120) becomes
    // (216, -120).
    rect->SetAnchors(Canvas::Anchors::At(0, 1));
    rect->SetPivot({0, 1});
    const Vector2 position = offersTransforms[static_cast<std::size_t>(index)].Position;
    rect->SetAnchoredPosition({position.x, -position.y});
}

// The slot must already be filled. Its recorded offer is renewed together with the card's state,
// so that ReturnCard later gives the card back under the offer it shows last.
void ShopSectionUIComponent::FeedCard(int index) {
    IdToView& view = *activeViews[static_cast<std::size_t>(index)];
    view.Offer = currentState.Offers[index];
    const ShopCardInputs& cards = currentState.Cards;
    UpdateComponent(view.Card, {.ShopOfferConfigId = currentState.Offers[index],
                                .Position = ShopOffers::OrderOf(index, currentState.Offers.Count()),
                                .OnClick = cards.OnClick,
                                .OnItemClick = cards.OnItemClick,
                                .OnItemPreviewClick = cards.OnItemPreviewClick,
                                .Snapshots = cards.Snapshots,
                                .Context = cards.Context});
}

void ShopSectionsContainerUIComponent::OnStateChanges() {
    const int count = currentState.ActiveSections.Count();
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const ShopSectionRow& row = currentState.ActiveSections.Rows[static_cast<std::size_t>(index)];
        // The outer loop follows the catalogue: an entry of 5, 7, 9 with 9 and 5 on sale gives 5,
        // 9. A section with nothing on sale still gets a view, with an empty list.
        std::vector<Core::ShopOfferConfigId> offers;
        for (const Core::ShopOfferConfigId offer : row.Entry->Offers) {
            if (std::find(currentState.ActiveOffers.begin(), currentState.ActiveOffers.end(), offer) !=
                currentState.ActiveOffers.end()) {
                offers.push_back(offer);
            }
        }
        UpdateComponent(views[index], {.Offers = std::move(offers),
                                       .ShopSectionId = row.Id,
                                       .ShopSection = row.Entry,
                                       .Cards = currentState.Cards});
    }
    ForceRebuildContainer();
}

} // namespace Orvane::Client::ShopScreens
