#pragma once

#include <string>
#include <string_view>

#include "state/items/item.h"

namespace Orvane::Client::ItemLevelingUtils {

// "Lv.5" for an item at rank 4, written into `builder`, which a widget keeps between renders.
inline std::string_view LevelString(const State::Item& item, std::string& builder) {
    builder.assign("Lv.");
    builder += std::to_string(item.Rank + 1);
    return builder;
}

} // namespace Orvane::Client::ItemLevelingUtils
