#pragma once

#include "configuration/core/time_entry.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "state/time/player_time_state.h"

namespace Orvane::Services {

// The client's clock: the server's time at start-up, plus the real time since, plus the player's own offset.
class TimeProvider final : public ObjectComponent, public Core::ITimeProvider {
public:
    // Takes the single entry of the time registry.
    void InitStartTime(const DateTime& newStartTime, const Configuration::TimeEntry& entry,
                       const State::PlayerTimeState& state);
    void UpdateOffset(const State::PlayerTimeState& state);

    // Held weakly: the battle owns its time source.
    void RegisterBattleTimeProvider(Handle<Core::IBattleTimeProvider> provider);
    // Clears the registered source, whichever is passed.
    void UnregisterBattleTimeProvider(const Handle<Core::IBattleTimeProvider>& provider);

    DateTime Current() const override;
    double CurrentBattleTime() const override;
    double CurrentServerTime() const override;
    DateTime NextDayStart() const override;
    float SecondsTilNextDay() const override;
    bool IsDayChangedSinceTime(const DateTime& sourceTime) const override;
    bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& dayStartTime) const override;
    bool TryGetCurrentServerTime(double& serverTime) const override;

private:
    void OnStateChange(const StateChanged<State::PlayerTimeState>& change);

    Handle<Core::IBattleTimeProvider> battleTimeProvider;
    Configuration::TimeEntry timeEntry;
    // Whole seconds, added apart from the real time: summed in a float, an offset of days would round the clock.
    int cachedOffset = 0;
    DateTime startTime;
    double startSeconds = 0.0;

    ORVANE_HANDLERS(OnStateChange)
};

} // namespace Orvane::Services
