/*
 * Defines the parameter records of quests about ranks, levels, reputation and similar progress.
 * Each record is tied to its quest type by its QuestParameters base, through which
 * quest_registry.cpp finds it when reading a quest. None uses the located base, so
 * IsLocationRestrictedQuest returns false for them, even for the record that names a map node.
 */
#pragma once

#include "rules/quests/quest_parameters.h"

// The quests that measure how far the player has come.
namespace Orvane::Rules {

// The values are separate bits, so both together are 1 | 2 = 3.
enum class ClassType : std::int8_t { Default = 1, Multiclass = 2 };
ORVANE_FLAGS(ClassType, Default, Multiclass)

struct GetReputationLevelQuestParameters final : QuestParameters<QuestType::GetReputationLevel> {
    // When unset, MatchesOrUnspecified accepts any fraction; when set to 0, it matches 0 alone.
    OptionalParameter<Core::FractionId> FractionId;

    ORVANE_FIELDS(FractionId)
};

struct UpgradeNpcShopParameters final : QuestParameters<QuestType::UpgradeNpcShop> {
    Core::NpcShopId NpcShopId;

    ORVANE_FIELDS(NpcShopId)
};

struct GetLocationRankQuestParameters final : QuestParameters<QuestType::GetLocationRank> {
    Core::GlobalMapNodeId GlobalMapNodeId;

    ORVANE_FIELDS(GlobalMapNodeId)
};

struct ObtainClassExperienceParameters final : QuestParameters<QuestType::ObtainClassExperience> {
    Core::ClassId RequiredClass; // 0 is any class

    ORVANE_FIELDS(RequiredClass)
};

struct GetAnyClassesRankParameters final : QuestParameters<QuestType::GetAnyClassesRank> {
    std::uint16_t MinRank = 0;
    std::vector<Core::ClassId> ClassIds;

    ORVANE_FIELDS(MinRank, ClassIds)
};

// Has no fields, but the type must exist so that the quest type has a record in the table.
struct GetSumClassRankQuestParameters final : QuestParameters<QuestType::GetSumClassRank> {};

struct GetSumClassLevelQuestParameters final : QuestParameters<QuestType::GetSumClassLevel> {
    // Starts as 0, which has neither flag set.
    ClassType ClassTypes{};
    int RequiredLevel = 0;

    ORVANE_FIELDS(ClassTypes, RequiredLevel)
};

struct EnterAtBattlePassNewDayQuestParameters final : QuestParameters<QuestType::EnterAtBattlePassNewDay> {};

} // namespace Orvane::Rules
