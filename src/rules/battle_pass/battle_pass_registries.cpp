/*
 * Gives a set of quests its combined and separate views: lists of quests or ids are built anew on
 * each call, while the lookups by id point into the set itself.
 */
#include "rules/battle_pass/battle_pass_registries.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules {
namespace {

std::vector<Core::QuestId> IdsOf(const std::vector<BattlePassQuestConfig>& quests) {
    std::vector<Core::QuestId> ids;
    for (const BattlePassQuestConfig& quest : quests) {
        ids.push_back(quest.QuestId);
    }
    return ids;
}

// Gives null when no quest has the id, and the first match if it occurs twice. The result points
// into the list passed in, so that must be a stored member, not the temporary from GetAllQuests.
const BattlePassQuestConfig* Find(const std::vector<BattlePassQuestConfig>& quests, Core::QuestId id) {
    return FindFirst(quests, [id](const BattlePassQuestConfig& quest) { return quest.QuestId == id; });
}

} // namespace

std::vector<BattlePassQuestConfig> BattlePassQuests::GetAllQuests() const {
    std::vector<BattlePassQuestConfig> all = FreeQuests;
    all.insert(all.end(), PremiumQuests.begin(), PremiumQuests.end());
    return all;
}

std::vector<Core::QuestId> BattlePassQuests::GetAllQuestIds() const {
    // Going through GetAllQuests keeps the ids in the same order as the quests.
    return IdsOf(GetAllQuests());
}

std::vector<Core::QuestId> BattlePassQuests::GetFreeQuestIds() const {
    return IdsOf(FreeQuests);
}

std::vector<Core::QuestId> BattlePassQuests::GetPremiumQuestIds() const {
    return IdsOf(PremiumQuests);
}

const BattlePassQuestConfig* BattlePassQuests::TryGetFreeQuest(Core::QuestId id) const {
    return Find(FreeQuests, id);
}

const BattlePassQuestConfig* BattlePassQuests::TryGetPremiumQuest(Core::QuestId id) const {
    return Find(PremiumQuests, id);
}

} // namespace Orvane::Rules
