#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_tracking_config_registry.h"
#include "rules/quests/quest_type.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// The quests that a player can follow: the start tutorial's current quest, the current quest of the diary followed,
// and the quest followed by hand, which only the battle pass's lists offer to follow.
std::set<Core::QuestId> QuestsThatCanBeFollowed() {
    std::set<Core::QuestId> followed;
    const auto tutorial = Testing::BuiltRegistry<StartTutorialRegistry>();
    for (const TutorialQuestConfig& quest : tutorial->GetSingleton().QuestSequence) {
        followed.insert(quest.QuestId);
    }
    const auto stages = Testing::BuiltRegistry<DiaryStageRegistry>();
    const auto chains = Testing::BuiltRegistry<QuestChainRegistry>();
    const auto diaries = Testing::BuiltRegistry<DiaryRegistry>();
    for (const auto& [diaryId, diary] : *diaries) {
        for (const Core::DiaryStageId stageId : diary.Stages) {
            for (const DiaryQuestChain& chain : stages->Get(stageId).QuestChains) {
                for (const Core::QuestId questId : chains->Get(chain.QuestChainId).Quests) {
                    followed.insert(questId);
                }
            }
        }
    }
    const auto passes = Testing::BuiltRegistry<BattlePassQuestsRegistry>();
    for (const auto& [passId, pass] : *passes) {
        for (const auto* sets : {&pass.DailyQuests, &pass.WeeklyQuests}) {
            for (const BattlePassQuests& set : *sets) {
                for (const Core::QuestId questId : set.GetAllQuestIds()) {
                    followed.insert(questId);
                }
            }
        }
    }
    return followed;
}

// A quest's compass, its marks on the minimap and over its targets and its zone show only while it is the quest
// followed. A quest that no player can follow, such as one that a scenario gives for itself, shows none of them, so
// none is set for it: the player meets it by what its scenario places and says.
TEST(FollowedQuests, OnlyAQuestThatCanBeFollowedIsPointedOut) {
    Testing::MountBuiltContent();
    const std::set<Core::QuestId> followed = QuestsThatCanBeFollowed();
    const auto quests = Testing::BuiltRegistry<QuestRegistry>();
    std::vector<std::string> faults;
    int pointedOut = 0;
    const auto trackings = Testing::BuiltRegistry<QuestTrackingConfigRegistry>();
    for (const auto& [questId, tracking] : *trackings) {
        if (tracking == QuestTrackingConfig{}) {
            continue;
        }
        ++pointedOut;
        EXPECT_TRUE(quests->TryGet(questId)) << "quest " << questId.Value << " is pointed out but does not exist";
        if (!followed.contains(questId)) {
            faults.push_back(fmt::format("quest {0} is pointed out but no player can follow it", questId.Value));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(pointedOut, 0) << "no quest is pointed out";
}

// The compass, the minimap and the world's marks point at a zone only for a quest that asks the player to step into
// one, so at least one such quest is followed and pointed out, with its zone on the minimap; else a player never
// meets them.
TEST(FollowedQuests, AQuestThatCanBeFollowedLeadsIntoAZone) {
    Testing::MountBuiltContent();
    const std::set<Core::QuestId> followed = QuestsThatCanBeFollowed();
    const auto quests = Testing::BuiltRegistry<QuestRegistry>();
    const auto trackings = Testing::BuiltRegistry<QuestTrackingConfigRegistry>();
    std::vector<std::string> leading;
    for (const Core::QuestId questId : followed) {
        const QuestEntry* quest = quests->TryGet(questId);
        const QuestTrackingConfig* tracking = trackings->TryGet(questId);
        if (quest && quest->Type == QuestType::EnterZone && tracking && tracking->DisplayCompass &&
            tracking->MiniMapIcon && tracking->InWorldIcon && tracking->DisplayZone) {
            leading.push_back(fmt::format("{0}", questId.Value));
        }
    }
    EXPECT_THAT(leading, testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace Orvane::Rules
