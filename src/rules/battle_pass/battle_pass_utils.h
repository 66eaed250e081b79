#pragma once

#include <vector>

#include "core/numbers/mask64.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "rules/screens/screen_type.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"

// What the screens and dots of the battle pass read: whether anything can be claimed, and which quests a tab lists in
// which order. Nothing here changes a state.
namespace Orvane::Rules::BattlePassUtils {

// A reached level with a reward whose bit is clear; premium ones only with premium. An id of 0 is no reward.
bool CanCollectAnyReward(const State::BattlePassState& state, const BattlePassLevelsRegistry& levels);
// A completed, unclaimed quest of the tab's set (the daily one for any screen but the weekly tab); premium ones only
// with premium.
bool CanCollectAnyQuest(const State::BattlePassState& state, ScreenType targetScreen,
                        const BattlePassQuestsRegistry& passQuests, const QuestRegistry& questRegistry,
                        const State::QuestsState& quests);
bool CanCollectQuestsReward(const std::vector<Core::QuestId>& questIds, const State::QuestsState& quests,
                            const QuestRegistry& questRegistry);
// The rewards tab and the two quest tabs; the season's preview is not one of them.
bool IsBattlePassScreen(ScreenType type);
// Whether the bits of the levels below `level` are all set; true below level 1.
bool IsContainsInMask(Core::Mask64 mask, int level);
inline bool IsRewardsCollected(Core::Mask64 mask, int level) {
    return IsContainsInMask(mask, level);
}

} // namespace Orvane::Rules::BattlePassUtils

namespace Orvane::Rules::BattlePassQuestUtils {

// The week's set on the weekly tab, the day's set otherwise; empty without one.
BattlePassQuests GetQuestsPreset(const State::BattlePassState& state, ScreenType screenType,
                                 const BattlePassQuestsRegistry& passQuests);
// The order of a tab: quests that still have a state, premium ones, completed ones, then the visual order.
bool CompareQuests(const QuestRegistry& questRegistry, const QuestVisualRegistry& visuals,
                   const State::QuestsState& state, const BattlePassQuests& quests, Core::QuestId questId1,
                   Core::QuestId questId2);
std::vector<BattlePassQuestConfig> GetSortedQuests(const BattlePassQuests& quests, const QuestVisualRegistry& visuals,
                                                   const QuestRegistry& questRegistry, const State::QuestsState& state);
bool HasPremiumQuest(const BattlePassQuests& quests, Core::QuestId id);
inline bool IsPremiumQuest(const BattlePassQuests& quests, Core::QuestId id) {
    return HasPremiumQuest(quests, id);
}
// A claimed battle pass quest has lost its state.
bool IsRewardReceived(const State::QuestsState& state, Core::QuestId id);

} // namespace Orvane::Rules::BattlePassQuestUtils
