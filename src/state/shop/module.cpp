/*
 * Registers the purchase state and the special offers state, each followed by its events. The id
 * is the GUID literal and not the type name, so renaming a type leaves its id as it is.
 */
#include "state/shop/module.h"

#include "platform/base/types/registry.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"

namespace Orvane::State {

void RegisterShopStateTypes(Module& module) {
    module.Add<ShopState>("EAAD2753-AB12-4767-B5F8-A357EF89E83F");
    module.Add<ShopPurchasedOfferCountChanged>("736533FF-85E1-4A5E-9099-05F93C7257BD");
    module.Add<ShopPurchasedOfferCurrentCountResetEvent>("87D85160-49C2-487A-892D-25A4FDCDD12D");

    module.Add<ShopSpecialOffersState>("AC492BD0-C2BD-4A5E-8C39-DED393692AB6");
    module.Add<ShopSpecialOfferStateChangedEvent>("C10FF861-7CC5-4CF5-B411-AEFFD10C38B3");
}

} // namespace Orvane::State
