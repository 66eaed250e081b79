/*
 * Turns the start tutorial's quest sequence into limits on NPC shop tiers. The constructor walks
 * the sequence once and records the position of each quest and, per shop, which position's reward
 * gives which tier. Later queries compare those positions with that of the active quest: a reward
 * counts once the tutorial has moved past its quest. Completion of the tutorial is checked before
 * the active quest and lifts the limits. GetNextTutorialQuest works separately, from the quests
 * the player holds.
 */
#include "rules/quests/tutorial_quest_chain_restrictions.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Rules {

// The tree finds constructor inputs by the type of each parameter, which it hands over as a Ref.
TutorialQuestChainRestrictionProvider::TutorialQuestChainRestrictionProvider(
    Ref<StartTutorialRegistry> tutorials,
    Ref<UnpackingNpcShopConfigRegistry> packShops) // NOLINT(performance-unnecessary-value-param)
    : tutorials(std::move(tutorials)), tutorialConfig(this->tutorials->GetSingleton()) {
    for (int index = 0; index < CountOf(tutorialConfig.QuestSequence); ++index) {
        const TutorialQuestConfig& quest = At(tutorialConfig.QuestSequence, index);
        questIdToChainIndex.Add(quest.QuestId, index);
        const UnpackingNpcShopConfigEntry* reward = packShops->TryGet(quest.RewardId);
        // A quest without such a reward opens no tier but keeps its position in the sequence.
        if (!reward) {
            continue;
        }
        for (const NpcShopUpgrade& upgrade : reward->Upgrades) {
            std::map<int, int>& tiers = npcShopRestrictions[upgrade.ShopId];
            // emplace leaves an existing tier alone and reports false, so a second quest giving
            // the same tier is caught and doesn't replace the first.
            if (!tiers.emplace(upgrade.Tier, index).second) {
                throw ArgumentException("Tier {} of shop {} is given twice", upgrade.Tier, upgrade.ShopId.Value);
            }
        }
    }
}

// Example with tier 1 given at position 0 and tier 2 at position 3: while quest 3 is active the
// result is 1, because its reward is not yet earned; from position 4 on it is 2. A shop that the
// tutorial never upgrades gives 0.
int TutorialQuestChainRestrictionProvider::GetNpcShopTier(Core::NpcShopId shopId,
                                                          const State::TutorialState& tutorial) const {
    const std::map<int, int>* tiers = npcShopRestrictions.Find(shopId);
    if (!tiers || tiers->empty()) {
        return 0;
    }
    if (tutorial.IsTutorialCompleted) {
        // The map is sorted by tier, so its last key is the highest tier.
        return tiers->rbegin()->first;
    }
    const int* active = questIdToChainIndex.Find(tutorial.ActiveQuestId);
    // An active quest outside the sequence counts as position 0. No position is below that, so no
    // tier is granted.
    const int activeIndex = active ? *active : 0;
    int granted = 0;
    // Runs in ascending tier order, so the last match is the highest tier earned, even when a
    // higher tier is given earlier in the sequence than a lower one.
    for (const auto& [tier, index] : *tiers) {
        if (index < activeIndex) {
            granted = tier;
        }
    }
    return granted;
}

// Looks at the highest tier, not the latest position. A result of 0 can also mean that the first
// quest gives that tier.
int TutorialQuestChainRestrictionProvider::GetTutorialQuestChainIndexRestriction(Core::NpcShopId shopId) const {
    const std::map<int, int>* tiers = npcShopRestrictions.Find(shopId);
    return tiers && !tiers->empty() ? tiers->rbegin()->second : 0;
}

bool TutorialQuestChainRestrictionProvider::IsEnoughTutorialProgress(int index,
                                                                     const State::TutorialState& tutorial) const {
    // The comparison is strict: index 2 passes once the quest at 3 is active, not while the one at
    // 2 still is. Before the tutorial begins the position is -1, so even index 0 fails.
    return tutorial.IsTutorialCompleted || index < GetTutorialQuestChainIndex(tutorial, tutorialConfig);
}

// A completed sequence of 5 quests gives 4. An empty one gives -1 either way.
int TutorialQuestChainRestrictionProvider::GetTutorialQuestChainIndex(const State::TutorialState& tutorial,
                                                                      const StartTutorialEntry& config) {
    if (tutorial.IsTutorialCompleted) {
        return CountOf(config.QuestSequence) - 1;
    }
    for (int index = 0; index < CountOf(config.QuestSequence); ++index) {
        if (At(config.QuestSequence, index).QuestId == tutorial.ActiveQuestId) {
            return index;
        }
    }
    return -1;
}

Core::QuestId TutorialQuestUtils::GetNextTutorialQuest(const StartTutorialEntry& config,
                                                       const QuestRegistry& questRegistry,
                                                       const State::QuestsState& questsState) {
    Core::QuestId next;
    // Starts above any real position, so the first quest found in the sequence is taken and then
    // yields only to an earlier one.
    int nextIndex = std::numeric_limits<int>::max();
    for (const Core::QuestId quest :
         QuestsCoreUtils::GetNotCompletedQuestsBySource(questsState, State::QuestSource::Tutorial, questRegistry)) {
        const int index = config.GetQuestIndex(quest);
        // -1 marks a quest that is not in the sequence. With open quests at positions 4 and 2, the
        // one at 2 wins whatever order they come in.
        if (index != -1 && index < nextIndex) {
            next = quest;
            nextIndex = index;
        }
    }
    return next;
}

} // namespace Orvane::Rules
