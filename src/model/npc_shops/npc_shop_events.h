#pragma once

#include <vector>

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/exchange/exchange_results.h"
#include "state/items/item.h"

namespace Orvane::Model {

// An exchange at an NPC's shop went through: what was handed in, what it cost and what came of it.
struct NpcItemsExchangedEvent : SingletonEvent<NpcItemsExchangedEvent> {
    static NpcItemsExchangedEvent WithValues(Core::NpcShopId shopId, const Rules::ExchangeResult& result) {
        return {.NpcShopId = shopId,
                .CostItem = result.Price,
                .SourceItems = result.ItemPrice,
                .ResultItems = result.ResultItems};
    }

    Core::NpcShopId NpcShopId;
    Configuration::CurrencyItem CostItem;
    std::vector<Configuration::ItemPrice> SourceItems;
    State::ItemList ResultItems;
};

} // namespace Orvane::Model
