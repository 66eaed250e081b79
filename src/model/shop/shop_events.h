#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The preview of special offers has shown an offer.
struct ShopOfferOpenedEvent : Event {
    Core::ShopOfferConfigId ShopOfferConfigId;
};

struct ShopSpecialOfferActivated : Event {
    Core::ShopSpecialOfferId Id;
};

} // namespace Orvane::Model
