/*
 * Tests how a player class gains ranks, skills, preset slots and levels from small configuration
 * tables. The fixture selects one class through a dispatched event and keeps references to the
 * store's class and progress states, so tests can set up ranks and experience directly and read
 * back what the utilities changed. Experience for ranks and experience for levels are counted
 * separately.
 */
#include <gtest/gtest.h>

#include "rules/classes/class_utils.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using namespace ClassUtils;
using State::PresetSlot;

constexpr Core::ClassId Knight(1);

SkillList Skills(std::initializer_list<int> ids) {
    return {ids.begin(), ids.end()};
}

struct ClassRules : testing::Test {
    ClassRules() { store->Dispatch(State::PlayerClassChangedEvent{.ClassId = Knight}); }

    // The ranks are out of order on purpose.
    Ref<ClassConfigRegistry> classes = Testing::MakeRegistry<ClassConfigRegistry>(R"({"1": {
        "StartSkills": [1, 2, 3, 4], "StartPresetSlots": ["Weapon"], "LevelConfig": 1,
        "ClassRanksParameters": [
            {"Rank": 1, "UnlockSkill": [5], "UnlockPresetSlots": ["Belt"]},
            {"Rank": 3, "RequiredExperienceCount": 300, "UnlockSkill": [7], "UnlockPresetSlots": ["Amulet"]},
            {"Rank": 2, "RequiredExperienceCount": 200, "UnlockSkill": [6, 1]}]}})");
    Ref<ClassLevelExperienceRegistry> levels =
        Testing::MakeRegistry<ClassLevelExperienceRegistry>(R"({"1": {"LevelExperience": [100, 250, 500]}})");
    // The store has to be declared before the two references below, because members are
    // initialised in order of declaration and both are taken from it.
    Ref<Store> store = MakeRef<Store>();
    State::PlayerClassState& state = *store->Get<State::PlayerClassState>();
    State::PlayerClassProgressState& progress = *store->Get<State::PlayerClassProgressState>();
    DateTime now = DateTime::FromUnixSeconds(1000);
};

TEST_F(ClassRules, RanksUnlockUpToTheFirstThatIsTooHigh) {
    EXPECT_EQ(GetCurrentClassRank(state), 1);
    // Until a rank is set, only the start skills count: the rank reads 1, yet skill 5 and the belt
    // of the rank 1 entry are missing.
    EXPECT_EQ(GetAvailableSkill(state, *classes, Knight), Skills({1, 2, 3, 4}));
    EXPECT_FALSE(IsPresetSlotAvailable(state, *classes, PresetSlot::Belt));

    state.ClassRanks[Knight] = 2;
    // The walk takes the rank 1 entry, meets rank 3 and stops. Skill 6 of rank 2 is listed after
    // that and is never reached.
    EXPECT_EQ(GetAvailableSkill(state, *classes, Knight), Skills({1, 2, 3, 4, 5}));
    EXPECT_EQ(GetAvailablePresetSlots(state, *classes), (std::vector{PresetSlot::Weapon, PresetSlot::Belt}));
    EXPECT_EQ(GetRequiredRankForSlot(state, *classes, PresetSlot::Amulet), 3);
    EXPECT_TRUE(IsSkillBlockedByRank(state, *classes, Core::SkillId(7)));
    // This check compares ranks and not lists: skill 6 needs rank 2, which the player has, so it
    // is not blocked although the list above lacks it.
    EXPECT_FALSE(IsSkillBlockedByRank(state, *classes, Core::SkillId(6)));
}

TEST_F(ClassRules, OpeningSelectsThreeSkillsAndDisablesTheRest) {
    EXPECT_FALSE(GetDisabledSkills(state, Knight, *classes));
    // Before opening, the preview is the start skills and then the unlocks in configured order,
    // with the repeated 1 kept.
    EXPECT_EQ(GetPreviewSkills(state, Knight, *classes), Skills({1, 2, 3, 4, 5, 7, 6, 1}));

    OpenPlayerClass(*store, Knight, *classes);
    EXPECT_TRUE(IsClassOpened(state, Knight));
    EXPECT_EQ(GetSelectedSkills(state, Knight), Skills({1, 2, 3}));
    EXPECT_EQ(GetDisabledSkills(state, Knight, *classes), Skills({4, 5}));
    // After opening, the preview is the selected skills and those still to be unlocked. The
    // disabled 4 and 5 are left out, and 1 appears once.
    EXPECT_EQ(GetPreviewSkills(state, Knight, *classes), Skills({1, 2, 3, 7, 6}));
}

TEST_F(ClassRules, MissingRankExperienceCountsOnlyRanksThatExist) {
    progress.ClassRankExperiences[Knight] = 250;
    // Rank 2 needs 200 and 250 is there, so the shortfall is held at 0 instead of -50.
    EXPECT_EQ(GetExperienceToNextRank(state, progress, Knight, *classes), 0);
    // Ranks 2 and 3 need 200 + 300, less the 250 owned. Ranks 4 and 5 do not exist and add
    // nothing.
    EXPECT_EQ(GetExperienceToRankDelta(state, progress, Knight, 5, *classes), 250);
    state.ClassRanks[Knight] = 3;
    // With -1 stored, subtracting from a requirement of 0 would give 1, so the 0 below shows that
    // a missing next rank is handled apart.
    progress.ClassRankExperiences[Knight] = -1;
    EXPECT_EQ(GetExperienceToNextRank(state, progress, Knight, *classes), 0);
}

TEST_F(ClassRules, ExperienceTurnsIntoLevelsAndIsDroppedAtTheTop) {
    const auto add = [&](int experience) {
        AddCurrentClassExperience(state, *store, progress, *levels, *classes, experience, now);
        return std::pair(GetCurrentClassLevel(state), GetClassLevelExperience(progress, Knight));
    };
    EXPECT_EQ(add(99), std::pair(1, 99));
    // 99 + 261 = 360 pays 100 and 250 for two levels and leaves 10.
    EXPECT_EQ(add(261), std::pair(3, 10));
    // A premium that ends exactly now still doubles, so 20 adds 40.
    state.ExperiencePremiumEndTime = now;
    EXPECT_EQ(add(20), std::pair(3, 50));
    // Only computes the change: 1000 doubles to 2000, one level is gained, and the stored 50 is
    // lost because the top level keeps no experience.
    EXPECT_EQ(GetCurrentClassLevelExperienceDeltas(state, progress, *levels, *classes, 1000, now),
              (ClassExperienceDeltas{Knight, 3, 50, 1, -50, 2000}));
    EXPECT_EQ(add(1000), std::pair(4, 0));
    EXPECT_EQ(add(1000), std::pair(4, 0));
}

TEST_F(ClassRules, NothingHappensWithoutExperienceOrAtALevelThatNeedsNone) {
    const ClassLevelExperienceEntry table{{100, 0, 500}};
    EXPECT_TRUE(GetClassLevelExperienceEvents(state, progress, Knight, 0, table, now).empty());
    // Level 1 costs 100 and leaves 800. Level 2 needs 0, which ends the climb instead of being
    // passed for free.
    EXPECT_EQ(GetClassLevelExperienceDeltas(state, progress, Knight, 900, table, now),
              (ClassExperienceDeltas{Knight, 1, 0, 1, 800, 900}));
}

TEST(StartPreset, ListsItsItemsByPresetSlot) {
    const auto slots = Testing::ReadEntry<StartPresetConfiguration>(R"({
        "ArmorPreset": {"Helmet": 1, "Boots": 2, "Pants": 3, "Body": 4, "BodyRank": 7},
        "WeaponPreset": {"Weapon1": {"Id": 5}, "Weapon2": {"Id": 6, "Rank": 3, "Rarity": 2}}, "Backpack": 7, "Belt": 8,
        "QuickSlot1": 9, "QuickSlot2": 10, "QuickSlot3": 11, "QuickSlot4": 12, "Ring1": 13, "Ring2": 14, "Amulet": 15})")
                           .Enumerate();
    // The ids were numbered in slot order, so each must equal its position plus one.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        EXPECT_EQ(slots[index].Id.Value, index + 1);
    }
    EXPECT_EQ(slots[SlotIdOf(PresetSlot::Body)].Rank, 7);
    EXPECT_EQ(slots[SlotIdOf(PresetSlot::Weapon2)], (ItemSlot{Core::ItemId(6), 3, 2}));
}

} // namespace
} // namespace Orvane::Rules
