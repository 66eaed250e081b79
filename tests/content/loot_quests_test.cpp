#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/quest_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A quest that counts collected items also counts what a reward gives, the pass's gold among it. Loot is what the
// player takes in the wilds, so each such quest of the pass names the places where loot is taken, and none of them is a
// safe place, where rewards are collected and no loot lies.
TEST(LootQuests, ThePassCountsLootOnlyWhereLootIsTaken) {
    Testing::MountBuiltContent();
    const auto passes = Testing::BuiltRegistry<BattlePassQuestsRegistry>();
    const auto quests = Testing::BuiltRegistry<QuestRegistry>();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    std::vector<std::string> faults;
    int counted = 0;
    for (const auto& [passId, pass] : *passes) {
        std::vector<BattlePassQuests> sets = pass.DailyQuests;
        sets.insert(sets.end(), pass.WeeklyQuests.begin(), pass.WeeklyQuests.end());
        for (const BattlePassQuests& set : sets) {
            for (const Core::QuestId questId : set.GetAllQuestIds()) {
                const QuestEntry& quest = quests->Get(questId);
                if (quest.Type != QuestType::Collect) {
                    continue;
                }
                const auto* collect = quest.Parameters.As<CollectItemParameters>();
                ++counted;
                if (!collect || collect->Locations.empty()) {
                    faults.push_back(fmt::format("quest {0} counts everywhere", questId.Value));
                    continue;
                }
                for (const Core::LocationId locationId : collect->Locations) {
                    const LocationEntry* location = locations->TryGet(locationId);
                    if (!location || IsSafeLocation(*location)) {
                        faults.push_back(fmt::format("quest {0} counts in {1}", questId.Value, locationId.Value));
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(counted, 0) << "the pass has no quest of loot";
}

} // namespace
} // namespace Orvane::Rules
