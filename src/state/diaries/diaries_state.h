#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::State {

// A place in a diary. Places compare in the order the player reaches them.
struct DiaryPosition {
    int Stage = 0;
    int Chain = 0;
    int Quest = 0;

    auto operator<=>(const DiaryPosition&) const = default;
};

// Every quest before the active one counts as completed. A chain index past the last chain means that the stage waits
// for its rewards to be collected, and a stage index past the last stage that the diary is done.
struct DiaryProgress {
    int ActiveStageIndex = 0; // also the reputation level with the diary's fraction
    int ActiveChainIndex = 0;
    int ActiveQuestIndex = 0;
    OrderedSet<Core::QuestId> CompletedQuestIds;
    OrderedSet<Core::QuestChainId> CollectedQuestChainRewards;
    OrderedSet<Core::QuestChainId> CollectedQuestChainPremiumRewards;
    OrderedSet<Core::DiaryStageId> CollectedDiaryStageRewards;
    OrderedSet<Core::DiaryStageId> CollectedDiaryStagePremiumRewards;

    ORVANE_FIELDS(ActiveStageIndex, ActiveChainIndex, ActiveQuestIndex, CompletedQuestIds, CollectedQuestChainRewards,
                  CollectedQuestChainPremiumRewards, CollectedDiaryStageRewards, CollectedDiaryStagePremiumRewards)

    DiaryPosition Position() const { return {ActiveStageIndex, ActiveChainIndex, ActiveQuestIndex}; }

    bool operator==(const DiaryProgress&) const = default;
};

struct DiariesState final : IStoredState {
    OrderedMap<Core::DiaryId, DiaryProgress> DiaryProgressStates; // a diary is unlocked while it has an entry
    OrderedSet<Core::DiaryId> DiaryPremiums;

    ORVANE_FIELDS(DiaryProgressStates, DiaryPremiums)
};

inline namespace DiariesStateUtils {

// Null while the diary is locked.
inline const DiaryProgress* TryGetDiaryProgress(const DiariesState& state, Core::DiaryId diaryId) {
    return state.DiaryProgressStates.Find(diaryId);
}

inline bool HasPremium(const DiariesState& state, Core::DiaryId diaryId) {
    return state.DiaryPremiums.Contains(diaryId);
}

inline int GetReputationLevel(const DiariesState& state, Core::DiaryId diaryId) {
    const DiaryProgress* progress = TryGetDiaryProgress(state, diaryId);
    return progress ? progress->ActiveStageIndex : 0;
}

} // namespace DiariesStateUtils
} // namespace Orvane::State
