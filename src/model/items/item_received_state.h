#pragma once

#include "core/store/event_source.h"
#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Model {

// What the notification of received items shows.
struct ItemReceivedNotificationState final : IMutableState {
    State::ItemList Items;
    std::vector<Configuration::CurrencyItem> Currency;
    std::vector<Rules::ClassUnlockParameters> UnlockClasses;
    std::vector<Core::GoodsPackConfigId> GoodsPackConfigIds; // for what they hold besides the above
    std::string Message;                                     // shown once the notification is closed
};

// Replaces all of it; the sender then opens the notification.
struct ItemReceivedChangedEvent : EventSource<ItemReceivedNotificationState> {
    State::ItemList Items;
    std::vector<Configuration::CurrencyItem> Currency;
    std::vector<Rules::ClassUnlockParameters> UnlockClasses;
    std::vector<Core::GoodsPackConfigId> GoodsPackConfigIds;
    std::string Message;

    static ItemReceivedChangedEvent Of(const Rules::GoodsPackUnpackingResult& result,
                                       std::vector<Core::GoodsPackConfigId> packs, std::string message = {}) {
        return {{}, result.NewItems, result.NewCurrency, result.UnlockClasses, std::move(packs), std::move(message)};
    }

    void ApplyTo(ItemReceivedNotificationState& state) const {
        state.Items = Items;
        state.Currency = Currency;
        state.UnlockClasses = UnlockClasses;
        state.GoodsPackConfigIds = GoodsPackConfigIds;
        state.Message = Message;
    }
};

} // namespace Orvane::Model
