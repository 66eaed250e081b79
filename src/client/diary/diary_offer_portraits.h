#pragma once

#include "client/diary/diary_hud_widgets.h"
#include "client/shop_offers/offer_card.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Diary {

// A block of an offer's details: the characters of the diaries whose premium the offer's pack grants, each lit once
// its diary has premium. Hidden for any other offer.
class ShopOfferDetailsDiaryPremiumPortraitsPreviewUIComponent final
    : public ShopOffers::BaseShopOfferDetailsUIComponent {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<DiaryPremiumPortraitPreviewsContainerUIComponent> previewContainer;

    ORVANE_FIELDS(viewToggler, previewContainer)
};

} // namespace Orvane::Client::Diary
