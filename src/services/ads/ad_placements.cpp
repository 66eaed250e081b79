/*
 * Works out from stored usage, configuration and the current time whether an ad placement is
 * available, cooling down or used up for the day. The results are returned as events or values and
 * nothing is dispatched here, so the caller has to store a show before asking for the state that
 * follows it.
 */
#include "services/ads/ad_placements.h"

namespace Orvane::Services {

using enum Model::AdPlacementState;

StoreEvents AdPlacements::GetStartEvents() const {
    StoreEvents events;
    for (const auto& placement : Configs) {
        const Core::AdConfigId id = placement.Id;
        Model::UpdateAdPlacementStateEvent update{
            .Id = id, .State = Available, .CooldownEndTime = GetAdCooldownEndTime(id)};
        // The day is checked first, since a count left from an earlier day would otherwise mark
        // the placement as used up.
        if (IsUsageOfPastDay(id)) {
            events.emplace_back(State::ResetAdLimitsEvent{.Id = id});
        } else if (IsLimitReached(id)) {
            update.State = LimitExceeded;
        } else if (update.CooldownEndTime > Time.Current()) {
            update.State = OnCooldown;
        }
        events.emplace_back(update);
    }
    return events;
}

StoreEvents AdPlacements::GetShowEvents(Core::AdConfigId id) const {
    StoreEvents events;
    // The day may have turned while the client ran. Monitoring resets only a placement that was used up, so a show
    // first forgets the shows of an earlier day, lest they count against today's limit.
    if (IsUsageOfPastDay(id)) {
        events.emplace_back(State::ResetAdLimitsEvent{.Id = id});
    }
    events.emplace_back(State::AdShownEvent{.Id = id, .ShownTime = Time.Current()});
    return events;
}

// With a ShowLimit of 3, the third show gives LimitExceeded until the next day starts; the second
// gives OnCooldown until SecondsCooldown after it.
Model::UpdateAdPlacementStateEvent AdPlacements::GetStateAfterShow(Core::AdConfigId id) const {
    return {.Id = id,
            .State = IsLimitReached(id) ? LimitExceeded : OnCooldown,
            .CooldownEndTime = GetAdCooldownEndTime(id)};
}

bool AdPlacements::HasRecovered(Core::AdConfigId id, Model::AdPlacementState state) const {
    return (state == OnCooldown && GetEndOfPause(id) <= Time.Current()) ||
           (state == LimitExceeded && IsUsageOfPastDay(id));
}

TimeSpan AdPlacements::GetNextUpdateTime(Core::AdConfigId id, Model::AdPlacementState state) const {
    if (state == Available || HasRecovered(id, state)) {
        // A show may start a cooldown at any moment, and none ends sooner than this.
        return TimeSpan::FromSeconds(Configs.Get(id).SecondsCooldown);
    }
    // A used-up placement waits for the day to turn, however short its cooldown is.
    return (state == OnCooldown ? GetEndOfPause(id) : Time.NextDayStart()) - Time.Current();
}

// A placement with no stored usage has never reached its limit, and IsNoLimit overrides the count.
bool AdPlacements::IsLimitReached(Core::AdConfigId id) const {
    const State::AdStoredState* usage = Usage.Ads.Find(id);
    const Rules::AdsConfigEntry& config = Configs.Get(id);
    return usage && !config.IsNoLimit && usage->UsageCount >= config.ShowLimit;
}

bool AdPlacements::IsUsageOfPastDay(Core::AdConfigId id) const {
    const State::AdStoredState* usage = Usage.Ads.Find(id);
    return usage && Time.IsDayChangedSinceTime(usage->LastShownTime);
}

// Without stored usage there is no pause to measure, so a default DateTime is returned.
DateTime AdPlacements::GetEndOfPause(Core::AdConfigId id) const {
    const State::AdStoredState* usage = Usage.Ads.Find(id);
    return usage ? usage->LastShownTime.AddSeconds(Configs.Get(id).SecondsCooldown) : DateTime();
}

DateTime AdPlacements::GetAdCooldownEndTime(Core::AdConfigId id) const {
    return IsLimitReached(id) ? Time.NextDayStart() : GetEndOfPause(id);
}

} // namespace Orvane::Services
