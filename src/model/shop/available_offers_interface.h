#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::Model {

class IAvailableShopOffersService : public virtual Object {
public:
    // Those of the catalogue that are on sale now, in its order.
    virtual OrderedSet<Core::ShopOfferConfigId> GetAvailableOffers() const = 0;
    // By its rules and the schedules, whether or not the catalogue has it.
    virtual bool IsOfferAvailable(Core::ShopOfferConfigId id) const = 0;
};

} // namespace Orvane::Model
