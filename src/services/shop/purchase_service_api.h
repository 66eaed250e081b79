/*
 * Defines the contract for buying a shop offer for currency and the result that comes back.
 */
#pragma once

#include "platform/base/async/task.h"
#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Services {

// The gRPC client casts the status number of the answer straight to this enum, so order and values
// must match the wire contract.
enum class PurchaseStatus { Success, InvalidOrder, GoodsPackError, Pending };
ORVANE_ENUM(PurchaseStatus, Success, InvalidOrder, GoodsPackError, Pending)

struct PurchaseResult {
    Core::ShopOfferConfigId OfferId;
    // Unset after an embedded purchase, which creates no order.
    std::optional<std::string> OrderId;
    PurchaseStatus Status{};
    std::optional<std::string> ErrorMessage;
    Rules::GoodsPackUnpackingResult GoodsPackUnpackingResult;
};

class IPurchaseServiceApi : public virtual Object {
public:
    virtual Task<PurchaseResult> PurchaseForCurrencyAsync(Core::ShopOfferConfigId offerId) = 0;
};

} // namespace Orvane::Services
