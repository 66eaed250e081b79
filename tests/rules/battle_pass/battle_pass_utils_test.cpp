/*
 * Tests the client's battle pass rules: which rewards and quests can be collected, how quests are
 * ordered on screen, which quest the tracker follows and which reward is highlighted. The fixture
 * holds a small pass configuration together with mutable pass and quest states, and its helpers
 * turn quest ids back into names so that expectations read as words. Two orderings are tested and
 * must not be confused: the screen list puts premium quests first, while tracking puts the free
 * ones first.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/battle_pass/battle_pass_utils.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "rules/battle_pass/client_core_battle_pass_utils.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using Core::IdOf;
using Core::QuestId;

QuestId Quest(std::string_view name) {
    return IdOf<QuestId>(name);
}

// A pass of three levels whose second has no free reward; a day's set of a free walk and hunt and a premium mine, and
// a week's set of a free golem.
struct BattlePassClientRules : testing::Test {
    // Day 1 selects the configured sets. The tests later use 0 and -1 as days without a set.
    BattlePassClientRules() {
        pass.CurrentSeasonId = Core::ConfigId(1);
        pass.CurrentBattlePassId = IdOf<Core::BattlePassId>("pass");
        pass.Day = 1;
    }

    // The goals are all 2, so a progress of 2 means done. A quest that was never given has no
    // state at all, which the rules treat differently from progress 0.
    void Give(std::string_view quest, int progress) {
        quests.Quests.Add(Quest(quest),
                          {.IsInited = true, .Progress = progress, .Source = State::QuestSource::BattlePass});
    }
    // Ids are made from names and cannot be turned back, so the known names are tried in turn. An
    // id of 0 reads as "none", and "?" marks an id outside the list.
    static std::string NameOf(QuestId id) {
        for (const char* name : {"walk", "hunt", "mine", "golem", "stale"}) {
            if (id == Quest(name)) {
                return name;
            }
        }
        return id.Value == 0 ? "none" : "?";
    }
    // The quest that the tracker should follow while it follows `tracked`.
    std::string Next(std::string_view tracked = {}) const {
        State::QuestTrackingState tracking;
        tracking.QuestId = tracked.empty() ? QuestId() : Quest(tracked);
        return NameOf(ClientCoreBattlePassUtils::GetNextBattlePassQuest(tracking, quests, &pass, *questRegistry,
                                                                        *visuals, *passQuests));
    }
    // The names are taken by value because they are sorted in place. CompareQuests answers whether
    // its first quest comes before its second, as the sort requires. The sets of the day are
    // dereferenced, so this helper needs a day that has them.
    std::vector<std::string> SortedForTracking(std::vector<std::string_view> names) const {
        const auto sets = BattlePassQuestsOperations::TryGetCurrentActiveBattlePassQuests(pass.CurrentBattlePassId,
                                                                                          pass.Day, *passQuests);
        std::vector<std::string> sorted;
        std::ranges::sort(names, [&](std::string_view x, std::string_view y) {
            return ClientCoreBattlePassUtils::CompareQuests(*questRegistry, *visuals, quests, sets->DayQuests,
                                                            sets->WeekQuests, Quest(x), Quest(y));
        });
        for (const std::string_view name : names) {
            sorted.emplace_back(name);
        }
        return sorted;
    }
    // Takes the same two steps as a screen would: pick the set for the tab, then sort it. The
    // result is matched against the four names that belong to a set.
    std::vector<std::string> Sorted(ScreenType screen) const {
        const BattlePassQuests preset = BattlePassQuestUtils::GetQuestsPreset(pass, screen, *passQuests);
        std::vector<std::string> names;
        for (const BattlePassQuestConfig& quest :
             BattlePassQuestUtils::GetSortedQuests(preset, *visuals, *questRegistry, quests)) {
            for (const char* name : {"walk", "hunt", "mine", "golem"}) {
                if (quest.QuestId == Quest(name)) {
                    names.emplace_back(name);
                }
            }
        }
        return names;
    }

    Ref<BattlePassLevelsRegistry> levels = Testing::MakeRegistry<BattlePassLevelsRegistry>(R"({"pass": {"Levels": [
        {"Experience": 10, "FreeReward": "gold", "PremiumReward": "gems"},
        {"Experience": 10, "PremiumReward": "gems"},
        {"Experience": 10, "FreeReward": "gold", "PremiumReward": "gems"}]}})");
    Ref<BattlePassQuestsRegistry> passQuests = Testing::MakeRegistry<BattlePassQuestsRegistry>(R"({"pass": {
        "DailyQuests": [{"FreeQuests": [{"QuestId": "walk"}, {"QuestId": "hunt"}], "PremiumQuests": [{"QuestId": "mine"}]}],
        "WeeklyQuests": [{"FreeQuests": [{"QuestId": "golem"}]}]}})");
    Ref<QuestRegistry> questRegistry = Testing::MakeRegistry<QuestRegistry>(
        R"({"walk": {"Type": 0, "Goal": 2}, "hunt": {"Type": 0, "Goal": 2}, "mine": {"Type": 0, "Goal": 2},
            "golem": {"Type": 0, "Goal": 2}, "stale": {"Type": 0, "Goal": 2}})");
    // The visual order puts hunt before walk, the reverse of their order in the set, so a test can
    // tell which of the two was used. Golem and stale have no entry here.
    Ref<QuestVisualRegistry> visuals = Testing::MakeRegistry<QuestVisualRegistry>(
        R"({"walk": {"SortingOrder": 2}, "hunt": {"SortingOrder": 1}, "mine": {"SortingOrder": 3}})");
    State::BattlePassState pass;
    State::QuestsState quests;
};

TEST(BattlePassMasks, HoldTheLevelsBelowTheOneAsked) {
    // A level holds when that many of the lowest bits are all set. 0b101 fails at level 3 because
    // bit 1 is clear although bit 2 is set, and passes at level 1. Zero or a negative level asks
    // for no bits and always holds.
    const struct {
        std::uint64_t Mask;
        int Level;
        bool Contains;
    } cases[] = {{0, 0, true}, {0, -3, true}, {0b111, 3, true}, {0b101, 3, false}, {0b101, 1, true}, {0b011, 3, false}};
    for (const auto& [mask, level, contains] : cases) {
        EXPECT_EQ(BattlePassUtils::IsContainsInMask(Core::Mask64{mask}, level), contains) << mask << " " << level;
    }
}

TEST_F(BattlePassClientRules, CanCollectAReachedRewardWhoseBitIsClearAndPremiumOnlyWithPremium) {
    EXPECT_FALSE(BattlePassUtils::CanCollectAnyReward(pass, *levels)) << "level 0 has nothing";
    pass.Level = 2;
    // Bit 0 stands for level 1. With it set, the only free reward left to look for would be at
    // level 2, which has none.
    pass.FreeRewardsCollectedMask.Set(0);
    EXPECT_FALSE(BattlePassUtils::CanCollectAnyReward(pass, *levels)) << "the second level's free reward is none";
    pass.HasPremium = true;
    EXPECT_TRUE(BattlePassUtils::CanCollectAnyReward(pass, *levels));
    // With levels 1 and 2 taken, the true result below can come only from the third level.
    pass.PremiumRewardsCollectedMask.Set(0);
    pass.PremiumRewardsCollectedMask.Set(1);
    pass.Level = 9;
    EXPECT_TRUE(BattlePassUtils::CanCollectAnyReward(pass, *levels)) << "a level past the list tests those there are";
    pass.FreeRewardsCollectedMask.Set(2);
    pass.PremiumRewardsCollectedMask.Set(2);
    EXPECT_FALSE(BattlePassUtils::CanCollectAnyReward(pass, *levels));
    pass.CurrentSeasonId = {};
    // Clearing the mask makes the free rewards uncollected again, so the missing season is the
    // sole reason for the false below.
    pass.FreeRewardsCollectedMask = {};
    EXPECT_FALSE(BattlePassUtils::CanCollectAnyReward(pass, *levels)) << "no pass without a season";
}

TEST_F(BattlePassClientRules, CanCollectAQuestOfTheTabsSetAndPremiumOnlyWithPremium) {
    Give("mine", 2);
    // Golem is one short of its goal, which keeps the weekly tab false until its progress is
    // raised below.
    Give("golem", 1);
    const auto can = [&](ScreenType screen) {
        return BattlePassUtils::CanCollectAnyQuest(pass, screen, *passQuests, *questRegistry, quests);
    };
    EXPECT_FALSE(can(ScreenType::BattlePassDailyQuests));
    pass.HasPremium = true;
    EXPECT_TRUE(can(ScreenType::BattlePassDailyQuests));
    EXPECT_TRUE(can(ScreenType::BattlePassRewards)) << "any other screen reads the day's set";
    EXPECT_FALSE(can(ScreenType::BattlePassWeeklyQuests));
    quests.Quests.Find(Quest("golem"))->Progress = 2;
    EXPECT_TRUE(can(ScreenType::BattlePassWeeklyQuests));
    // Mine is still done and premium is still on, so only the missing set can make this false.
    pass.Day = 0;
    EXPECT_FALSE(can(ScreenType::BattlePassDailyQuests)) << "no set, nothing to collect";
}

TEST_F(BattlePassClientRules, ListsTheClaimedLastAndPremiumAndDoneQuestsFirst) {
    EXPECT_EQ(Sorted(ScreenType::BattlePassDailyQuests), (std::vector<std::string>{"mine", "hunt", "walk"}))
        << "without states, premium first, then by the visual order";
    // Once some quests have a state, mine without one counts as claimed and goes last.
    Give("walk", 2);
    Give("hunt", 0);
    EXPECT_EQ(Sorted(ScreenType::BattlePassDailyQuests), (std::vector<std::string>{"walk", "hunt", "mine"}))
        << "the claimed mine sinks, the done walk rises";
    // Mine is now open and leads again, ahead of the done walk, so premium outranks done; done in
    // turn outranks the visual order, which would put hunt before walk.
    Give("mine", 0);
    EXPECT_EQ(Sorted(ScreenType::BattlePassDailyQuests), (std::vector<std::string>{"mine", "walk", "hunt"}));
    EXPECT_EQ(Sorted(ScreenType::BattlePassWeeklyQuests), (std::vector<std::string>{"golem"}));
    pass.Day = -1;
    EXPECT_TRUE(Sorted(ScreenType::BattlePassDailyQuests).empty()) << "no season day, no set";
}

TEST_F(BattlePassClientRules, TracksTodaysQuestsFirstAndWithinASetTheFreeOnes) {
    // Equal progress leaves the set, the free or premium kind and the visual order to decide.
    for (const char* quest : {"walk", "hunt", "mine", "golem", "stale"}) {
        Give(quest, 0);
    }
    EXPECT_EQ(SortedForTracking({"stale", "golem", "mine", "walk", "hunt"}),
              (std::vector<std::string>{"hunt", "walk", "mine", "golem", "stale"}))
        << "the day's free quests by the visual order, its premium one, the week's, then one of no set";
    // Walk has reached its goal of 2, which outweighs hunt's lower visual order.
    quests.Quests.Find(Quest("walk"))->Progress = 2;
    EXPECT_EQ(SortedForTracking({"hunt", "walk"}), (std::vector<std::string>{"walk", "hunt"}))
        << "one that can be completed first";
}

TEST_F(BattlePassClientRules, FollowsTheTrackedQuestWhileItIsOpenAndOfTheDayOrWeekElseTheFirstInTrackingOrder) {
    EXPECT_EQ(Next(), "none") << "no quest given";
    Give("mine", 0);
    Give("golem", 1);
    Give("stale", 0);
    // Mine is a premium quest and the pass has no premium, yet it is chosen, because a quest of
    // the day comes before golem of the week.
    EXPECT_EQ(Next(), "mine");
    Give("walk", 1);
    EXPECT_EQ(Next(), "walk") << "a free quest of the day before a premium one";
    // Being tracked protects golem here, since without it walk would be picked, as the line above
    // shows.
    EXPECT_EQ(Next("golem"), "golem") << "the tracked quest of the week stays";
    EXPECT_EQ(Next("stale"), "walk") << "a quest of no current set is not kept";
    quests.Quests.Find(Quest("golem"))->Progress = 2;
    EXPECT_EQ(Next("golem"), "walk") << "a done quest is not followed";
    quests.Quests.Find(Quest("walk"))->Progress = 2;
    quests.Quests.Find(Quest("mine"))->Progress = 2;
    // Stale belongs to no current set, so it is not kept as the tracked quest, but it can still be
    // picked as the last open one.
    EXPECT_EQ(Next(), "stale");
    quests.Quests.Find(Quest("stale"))->Progress = 2;
    EXPECT_EQ(Next(), "none") << "everything done";
    // Stale is opened again so that the "none" below comes from the day without sets and not from
    // a lack of open quests.
    quests.Quests.Find(Quest("stale"))->Progress = 0;
    pass.Day = 0;
    EXPECT_EQ(Next(), "none") << "no sets for the day";
    // The pass is handed over as a pointer, and a null one yields no quest.
    EXPECT_EQ(NameOf(ClientCoreBattlePassUtils::GetNextBattlePassQuest(State::QuestTrackingState(), quests, nullptr,
                                                                       *questRegistry, *visuals, *passQuests)),
              "none")
        << "no pass";
}

TEST(BattlePassVisuals, HighlightOnlyTheNamedElementOfItsLevelAndKind) {
    const auto visual = Testing::ReadEntry<BattlePassVisualEntry>(
        R"({"HighlightingRewardElements": [{"LevelIndex": 3, "RewardIndex": 1, "IsPremium": true}]})");
    // The arguments are the premium flag, the level index and the reward index. Each false case
    // below changes exactly one of them, so a check that skipped one would fail.
    EXPECT_TRUE(BattlePassVisualRegistryExtensions::IsHighlightingReward(visual, true, 3, 1));
    EXPECT_FALSE(BattlePassVisualRegistryExtensions::IsHighlightingReward(visual, false, 3, 1));
    EXPECT_FALSE(BattlePassVisualRegistryExtensions::IsHighlightingReward(visual, true, 3, 0));
    EXPECT_FALSE(BattlePassVisualRegistryExtensions::IsHighlightingReward(visual, true, 2, 1));
}

} // namespace
} // namespace Orvane::Rules
