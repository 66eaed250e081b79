#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The preview of special offers has shown an offer.
struct ShopOfferOpenedEvent : Event {
    Core::ShopOfferConfigId ShopOfferConfigId;
};

// The player lacks a currency, and is shown where to buy it.
struct ShopPurchaseCurrencyScreenOpenedEvent : Event {
    Core::ItemId CurrencyId;
    std::string Source;
};

// The preview of the running special offers has been opened.
struct ShopSpecialOffersPreviewOpenedEvent : Event {};

struct ShopSpecialOfferActivated : Event {
    Core::ShopSpecialOfferId Id;
};

} // namespace Orvane::Model
