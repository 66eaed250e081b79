#pragma once

#include "core/container/data.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/quests/quest_registry.h"
#include "state/quests/quests_state.h"

namespace Orvane::Rules {

// How far a diary moves on over the quests that can already be completed.
class IDiaryProgressService : public virtual Object {
public:
    // A new progress; the given one is left as it is. A finished stage holds the diary while it has rewards to
    // collect, the premium ones too when the diary has premium.
    virtual State::DiaryProgress ProgressFurther(Core::DiaryId diaryId, const State::DiaryProgress& currentProgress,
                                                 bool hasPremium) const = 0;
};

class DiaryProgressService final : public Data, public IDiaryProgressService {
public:
    DiaryProgressService(Ref<State::QuestsState> questsState, Ref<DiaryRegistry> diaryRegistry,
                         Ref<QuestRegistry> questRegistry, Ref<IDiariesProvider> diariesProvider);

    State::DiaryProgress ProgressFurther(Core::DiaryId diaryId, const State::DiaryProgress& currentProgress,
                                         bool hasPremium) const override;

private:
    // False when the quests stop the diary inside the chain.
    bool PassChain(const QuestChainEntry& chain, State::DiaryProgress& progress) const;

    Ref<State::QuestsState> questsState;
    Ref<DiaryRegistry> diaryRegistry;
    Ref<QuestRegistry> questRegistry;
    Ref<IDiariesProvider> diariesProvider;
};

} // namespace Orvane::Rules
