#pragma once

#include "rules/client_core/reputation_restriction_registry.h"
#include "rules/diaries/diary_registry.h"
#include "state/diaries/diaries_state.h"

// The reputation level with a fraction is the index of the active stage of its diary.
namespace Orvane::Rules {

struct ReputationRestriction {
    Core::ReputationRestrictionId RestrictionId; // 0 is no restriction
    int ReputationLevel = 0;

    bool operator==(const ReputationRestriction&) const = default;
};

class IReputationRestrictionService : public virtual Object {
public:
    // What a restriction compares with its level. Throws for an id without an entry.
    virtual int GetProgress(Core::ReputationRestrictionId restrictionId) const = 0;

    bool IsEnoughReputation(Core::ReputationRestrictionId restrictionId, int level) const {
        return restrictionId.Value == 0 || GetProgress(restrictionId) >= level;
    }
    bool IsEnoughReputation(const ReputationRestriction& restriction) const {
        return IsEnoughReputation(restriction.RestrictionId, restriction.ReputationLevel);
    }
};

class ReputationRestrictionService final : public IReputationRestrictionService {
public:
    ReputationRestrictionService(Ref<DiaryRegistry> diaries, Ref<ReputationRestrictionRegistry> restrictions,
                                 Ref<State::DiariesState> state)
        : diaries(std::move(diaries)), restrictions(std::move(restrictions)), state(std::move(state)) {}

    int GetProgress(Core::ReputationRestrictionId restrictionId) const override;

private:
    Ref<DiaryRegistry> diaries;
    Ref<ReputationRestrictionRegistry> restrictions;
    Ref<State::DiariesState> state;
};

inline namespace DiariesStateAvailabilityUtils {

// Throws for a fraction without a diary.
int GetReputationLevel(const State::DiariesState& state, Core::FractionId fractionId, const DiaryRegistry& diaries);
// Fraction 0 asks for nothing.
bool IsEnoughReputation(const State::DiariesState& state, Core::FractionId fractionId, int level,
                        const DiaryRegistry& diaries);

} // namespace DiariesStateAvailabilityUtils
} // namespace Orvane::Rules
