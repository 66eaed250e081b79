#pragma once

#include "platform/base/signal.h"
#include "services/shop/purchase_service_api.h"

namespace Orvane::Services {

// The one way to buy an offer, however it is paid for.
class IShopPurchaseService : public virtual Object {
public:
    // The ErrorMessage of a purchase that the player cannot afford.
    static constexpr std::string_view NoCurrencyFailure = "No currency";

    // True when the offer was bought. The service itself shows the player what came of it.
    virtual Task<bool> PurchaseAsync(Core::ShopOfferConfigId id) = 0;

    Signal<Core::ShopOfferConfigId> OnPurchaseStarted;
    Signal<const PurchaseResult&> OnPurchaseFailed; // not for a lack of currency
    Signal<const PurchaseResult&> OnPurchaseCompleted;
};

// One way of paying.
class IShopPurchaseComponent : public virtual Object {
public:
    virtual bool IsSuitable(Core::ShopOfferConfigId id) const = 0;
    virtual Task<PurchaseResult> PurchaseAsync(Core::ShopOfferConfigId id) = 0;
};

} // namespace Orvane::Services
