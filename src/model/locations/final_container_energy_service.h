/*
 * Declares four asynchronous ways to open a final container, which share one signature: the caller
 * names the location, tier and rank and awaits a task that yields the open result. A separate
 * event carries the number of keys that an opening has cost.
 */
#pragma once

#include "core/container/data.h"
#include "platform/base/async/task.h"
#include "rules/locations/final_container/open_result.h"

namespace Orvane::Model {

// Takes the price of a final container and gives its rewards.
class IFinalContainerEnergyService : public virtual Object {
public:
    virtual Task<Rules::OpenResult> OpenDefaultAsync(Core::LocationId locationId, std::uint8_t tier,
                                                     std::uint16_t rank) = 0;
    virtual Task<Rules::OpenResult> OpenPremiumWithKeysAsync(Core::LocationId locationId, std::uint8_t tier,
                                                             std::uint16_t rank) = 0;
    virtual Task<Rules::OpenResult> OpenPremiumAsync(Core::LocationId locationId, std::uint8_t tier,
                                                     std::uint16_t rank) = 0;
    virtual Task<Rules::OpenResult> OpenWithAdsAsync(Core::LocationId locationId, std::uint8_t tier,
                                                     std::uint16_t rank) = 0;
};

// Sent when an opening has cost keys.
struct EnergyKeysSpendEvent : Event {
    // Stays 0 until the sender sets it, as the event has no factory that asks for it.
    int EnergySpend = 0;
};

} // namespace Orvane::Model
