/*
 * Derives the floor's clock and the price of a resurrection from the battle's timer state, keeping
 * nothing between calls. The time left builds on the elapsed time, and the availability check
 * builds on the time left, so a missing server time travels up the chain as false.
 */
#include "client/maze/maze_floor_timer_extensions.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "client/death/death_notification_types.h"
#include "core/time/time_provider_interface.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_registry.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Client::Maze::inline MazeFloorTimerStateExtensions {

bool TryGetCurrentFloorTime(const Battle::MazeFloorTimerState& timer, const Core::ITimeProvider& timeProvider,
                            TimeSpan& floorTime) {
    double serverTime = 0;
    if (!timeProvider.TryGetCurrentServerTime(serverTime)) {
        floorTime = {};
        return false;
    }
    const auto now = static_cast<float>(serverTime);
    float pause = timer.TotalPauseDuration();
    // TotalPauseDuration lacks the pause still running, so its length so far is added. With 10
    // seconds of earlier pauses and one begun at 100, at 105 the pause is 15; it grows as fast as
    // now does, which holds the floor time still.
    if (timer.IsPaused()) {
        pause += now - timer.CurrentPause().StartTime;
    }
    const float seconds =
        Rules::MazeCompletionUtils::GetCurrentFloorTime(timer.StartTime(), pause, timer.PenaltyDuration(), now);
    floorTime = TimeSpan::FromSeconds(seconds);
    return true;
}

bool TryGetFloorTimeLeft(const Battle::MazeFloorTimerState& timer, const Core::ITimeProvider& timeProvider,
                         const Rules::MazeTimerParameters& parameters, TimeSpan& timeLeft) {
    TimeSpan floorTime;
    if (!TryGetCurrentFloorTime(timer, timeProvider, floorTime)) {
        // Zero here means unknown, not that the time is up; only the return value tells them
        // apart.
        timeLeft = {};
        return false;
    }
    timeLeft = TimeSpan::FromSeconds(parameters.FloorTotalTimeSeconds) - floorTime;
    return true;
}

int GetTimerResurrectionCost(const Battle::MazeFloorTimerState& timer, const Rules::MazeTimerParameters& parameters) {
    // With 30 seconds at first and 15 more each time, the third resurrection, after two made,
    // costs 60.
    return parameters.InitialResurrectionCostSeconds +
           timer.ResurrectionsCount() * parameters.AdditionalResurrectionCostSeconds;
}

Core::ShopOfferConfigId GetPaidResurrectionShopOfferId(const Battle::MazeFloorTimerState& timer,
                                                       const LifeCycle::PlayerResurrectionEntry& resurrection) {
    // The count of resurrections already made is the rank, so the first one asks for rank 0.
    const auto rank = static_cast<std::uint16_t>(timer.ResurrectionsCount());
    return resurrection.MazeResurrectionOfferConfigIds.GetByRank(rank);
}

Configuration::CurrencyItem GetPaidResurrectionCost(const Battle::MazeFloorTimerState& timer,
                                                    const LifeCycle::PlayerResurrectionEntry& resurrection,
                                                    const Rules::ShopOfferCurrencyConfigRegistry& offers) {
    return offers.Get(GetPaidResurrectionShopOfferId(timer, resurrection)).Currency;
}

bool IsResurrectionAvailable(const Battle::MazeFloorTimerState& timer, const Rules::MazeTimerParameters& parameters,
                             const Core::ITimeProvider& timeProvider) {
    TimeSpan timeLeft;
    if (!TryGetFloorTimeLeft(timer, timeProvider, parameters, timeLeft)) {
        return false;
    }
    // The cost must leave some time over: with a cost of 60, exactly 60 seconds left is refused.
    if (timeLeft.TotalSeconds() <= GetTimerResurrectionCost(timer, parameters)) {
        return false;
    }
    return timer.ResurrectionsCount() < parameters.ResurrectionsLimit;
}

} // namespace Orvane::Client::Maze::inline MazeFloorTimerStateExtensions
