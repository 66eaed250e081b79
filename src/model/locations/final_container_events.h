#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/locations/final_container_registries.h"

namespace Orvane::Model {

// Defined in the group of the final chest's controller once the chest can be opened, with its prices.
class OpenableFinalContainer final : public Data {
public:
    explicit OpenableFinalContainer(Rules::FinalContainerPriceParameters price) : Price(price) {}

    const Rules::FinalContainerPriceParameters Price;
};

// The requests of the final chest's screen, which its controller answers.
struct OpenFinalContainerForEnergyRequest : Event {
    static OpenFinalContainerForEnergyRequest WithValue(bool isPremium) {
        OpenFinalContainerForEnergyRequest request;
        request.IsPremium = isPremium;
        return request;
    }

    bool IsPremium = false;
};

struct OpenFinalContainerForCurrencyRequest : SingletonEvent<OpenFinalContainerForCurrencyRequest> {};

// Sent once an ad was watched and the connection holds.
struct OpenFinalContainerForAdRequest : SingletonEvent<OpenFinalContainerForAdRequest> {};

// The chest was opened for keys.
struct FinalContainerOpenedEvent : Event {
    static FinalContainerOpenedEvent WithValue(int keysCost, bool isPremium) {
        FinalContainerOpenedEvent opened;
        opened.KeysCost = keysCost;
        opened.IsPremium = isPremium;
        return opened;
    }

    int KeysCost = 0;
    bool IsPremium = false;
};

struct FinalContainerOpenedForAdEvent : SingletonEvent<FinalContainerOpenedForAdEvent> {};

// The chest's premium reward was bought for currency.
struct FinalContainerRewardPurchasedEvent : Event {
    // The count keeps its low 32 bits.
    static FinalContainerRewardPurchasedEvent WithValue(std::uint64_t count) {
        FinalContainerRewardPurchasedEvent purchased;
        purchased.CurrencyCount = static_cast<int>(static_cast<std::uint32_t>(count));
        return purchased;
    }

    int CurrencyCount = 0;
};

} // namespace Orvane::Model
