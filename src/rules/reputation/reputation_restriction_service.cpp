/*
 * Works out the reputation level that restrictions are compared with. A single fraction is
 * resolved to its diary, whose level is read from the diaries state. A restriction folds the
 * levels of its fractions into one number by its rule. Nothing is cached here, so each call reads
 * the state anew.
 */
#include "rules/reputation/reputation_restriction_service.h"

#include <limits>

#include "platform/base/exception.h"

namespace Orvane::Rules {

int ReputationRestrictionService::GetProgress(Core::ReputationRestrictionId restrictionId) const {
    const ReputationRestrictionEntry& entry = restrictions->Get(restrictionId);
    const auto pickLevel = [&](int picked, auto pick) {
        for (const Core::FractionId fraction : entry.Fractions) {
            picked = pick(picked, GetReputationLevel(*state, fraction, *diaries));
        }
        return picked;
    };
    switch (entry.Rule) {
    case ReputationRestrictionRule::Any:
        // Starting from 0, an entry without fractions gives 0.
        return pickLevel(0, std::ranges::max);
    case ReputationRestrictionRule::All:
        // The start value gives way to the first real level: levels 3 and 1 give 1. Without
        // fractions it stays, and so meets every level.
        return pickLevel(std::numeric_limits<int>::max(), std::ranges::min);
    case ReputationRestrictionRule::Count:
        // Counts the diary progress records in the state; the fractions of the entry play no part.
        return state->DiaryProgressStates.Count();
    }
    return 0;
}

inline namespace DiariesStateAvailabilityUtils {

int GetReputationLevel(const State::DiariesState& state, Core::FractionId fractionId, const DiaryRegistry& diaries) {
    const std::optional<Core::DiaryId> diaryId = TryGetDiaryOfFraction(diaries, fractionId);
    if (!diaryId) {
        throw InvalidOperationException("No diary is of {0}", fractionId);
    }
    return State::GetReputationLevel(state, *diaryId);
}

bool IsEnoughReputation(const State::DiariesState& state, Core::FractionId fractionId, int level,
                        const DiaryRegistry& diaries) {
    // Fraction 0 has to be tested first, because the look-up throws for a fraction without a
    // diary.
    return fractionId.Value == 0 || GetReputationLevel(state, fractionId, diaries) >= level;
}

} // namespace DiariesStateAvailabilityUtils
} // namespace Orvane::Rules
