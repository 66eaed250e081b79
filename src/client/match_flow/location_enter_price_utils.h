/*
 * Copies the id and count of a price between its configuration form and its state form, in either
 * direction, so that one conversion undoes the other.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "state/global_map/location_enter_price_state.h"

namespace Orvane::Client::MatchFlow::LocationEnterPriceUtils {

inline Configuration::ItemPrice ToItemPrice(const State::LocationEnterPrice& price) {
    return {.Id = price.Id, .Count = price.Count};
}

inline State::LocationEnterPrice ToLocationPrice(const Configuration::ItemPrice& price) {
    return {.Id = price.Id, .Count = price.Count};
}

} // namespace Orvane::Client::MatchFlow::LocationEnterPriceUtils
