#pragma once

#include "configuration/core/currency_item.h"
#include "core/ids/ids.h"
#include "platform/base/time/time_span.h"

namespace Orvane::Battle {
class MazeFloorTimerState;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Rules {
struct MazeTimerParameters;
struct ShopOfferCurrencyConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::LifeCycle {
struct PlayerResurrectionEntry;
}

// The floor's clock as the battle shows it, in seconds of the battle server's time, and what a resurrection costs.
namespace Orvane::Client::Maze::inline MazeFloorTimerStateExtensions {

// False, with zero, while there is no server time. A running pause does not count.
bool TryGetCurrentFloorTime(const Battle::MazeFloorTimerState& timer, const Core::ITimeProvider& timeProvider,
                            TimeSpan& floorTime);
// Negative once the time is over.
bool TryGetFloorTimeLeft(const Battle::MazeFloorTimerState& timer, const Core::ITimeProvider& timeProvider,
                         const Rules::MazeTimerParameters& parameters, TimeSpan& timeLeft);

// The floor time that the next free resurrection adds.
int GetTimerResurrectionCost(const Battle::MazeFloorTimerState& timer, const Rules::MazeTimerParameters& parameters);

// Each further paid resurrection may take another offer.
Core::ShopOfferConfigId GetPaidResurrectionShopOfferId(const Battle::MazeFloorTimerState& timer,
                                                       const LifeCycle::PlayerResurrectionEntry& resurrection);
Configuration::CurrencyItem GetPaidResurrectionCost(const Battle::MazeFloorTimerState& timer,
                                                    const LifeCycle::PlayerResurrectionEntry& resurrection,
                                                    const Rules::ShopOfferCurrencyConfigRegistry& offers);

// While more time is left than a free resurrection costs, and resurrections are left.
bool IsResurrectionAvailable(const Battle::MazeFloorTimerState& timer, const Rules::MazeTimerParameters& parameters,
                             const Core::ITimeProvider& timeProvider);

} // namespace Orvane::Client::Maze::inline MazeFloorTimerStateExtensions
