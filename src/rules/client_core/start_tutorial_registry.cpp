/*
 * Answers questions about the ordered quests of the start tutorial: a quest's rewards, its place
 * and its successor. The lookups all rest on GetQuestIndex, which gives -1 for an unknown quest.
 */
#include "rules/client_core/start_tutorial_registry.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Rules {

std::vector<Core::GoodsPackConfigId> TutorialQuestConfig::GetAllRewardsForClass(Core::ClassId classId) const {
    std::vector<Core::GoodsPackConfigId> rewards;
    for (const ClassReward& reward : RewardsByClasses) {
        if (reward.ClassId == classId) {
            rewards.push_back(reward.GoodsPackId);
        }
    }
    // The common reward comes last and is added for every class, so the result is never empty. A
    // class with two rewards of its own gets three ids.
    rewards.push_back(RewardId);
    return rewards;
}

int StartTutorialEntry::GetQuestIndex(Core::QuestId questId) const {
    return FindIndex(QuestSequence, [&](const TutorialQuestConfig& quest) { return quest.QuestId == questId; });
}

const TutorialQuestConfig* StartTutorialEntry::TryGetTutorialQuest(Core::QuestId questId) const {
    // An unknown quest passes -1 on, which comes back as null. The pointer leads into
    // QuestSequence and holds only while that list is unchanged.
    return TryGetAtIndex(QuestSequence, GetQuestIndex(questId));
}

const TutorialQuestConfig& StartTutorialEntry::GetTutorialQuest(Core::QuestId questId) const {
    const TutorialQuestConfig* quest = TryGetTutorialQuest(questId);
    if (!quest) {
        throw KeyNotFoundException("Tutorial quest is not found. QuestId={0}", questId);
    }
    return *quest;
}

bool TutorialUtils::TryGetNextStageId(const StartTutorialEntry& config, Core::QuestId questId,
                                      Core::QuestId& nextQuestId) {
    const int index = config.GetQuestIndex(questId);
    // The test for -1 must stay: without it an unknown quest would give index 0 and so the first
    // quest. Of three quests, index 1 leads to 2, while index 2 has no successor.
    if (index == -1 || index + 1 >= CountOf(config.QuestSequence)) {
        // Clears the output, so no old id remains after a false result.
        nextQuestId = {};
        return false;
    }
    nextQuestId = At(config.QuestSequence, index + 1).QuestId;
    return true;
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::StartTutorialEntry)
