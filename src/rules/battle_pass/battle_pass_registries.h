#pragma once

#include "configuration/core/availability_rules.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "rules/goods_packs/config/goods_pack_registries.h"

namespace Orvane::Rules {

struct BattlePassToAvailability {
    Configuration::AvailabilityRules Rules;
    Core::BattlePassId BattlePassId;

    ORVANE_FIELDS(Rules, BattlePassId)
};

// A season. Both ends belong to it, and the player gets the first of its passes that is available.
struct BattlePassScheduleEntry {
    DateTime StartDate;
    DateTime EndDate;
    Configuration::AvailabilityRules GeneralRules;
    std::vector<BattlePassToAvailability> BattlePasses;

    ORVANE_FIELDS(StartDate, EndDate, GeneralRules, BattlePasses)

    bool Includes(const DateTime& time) const { return StartDate <= time && time <= EndDate; }
};

// The experience that leads to the next level, and the rewards for reaching that.
struct BattlePassLevel {
    int Experience = 0;
    Core::GoodsPackConfigId FreeReward;
    Core::GoodsPackConfigId PremiumReward;

    ORVANE_FIELDS(Experience, FreeReward, PremiumReward)
};

struct BattlePassLevelsEntry {
    std::vector<BattlePassLevel> Levels; // at most 64: each has a bit in the masks of collected rewards

    ORVANE_FIELDS(Levels)
};

struct BattlePassQuestConfig {
    Core::QuestId QuestId;
    Core::GoodsPackConfigId RewardId;

    ORVANE_FIELDS(QuestId, RewardId)
};

// The quests of one day or one week.
struct BattlePassQuests {
    std::vector<BattlePassQuestConfig> FreeQuests;
    std::vector<BattlePassQuestConfig> PremiumQuests;

    ORVANE_FIELDS(FreeQuests, PremiumQuests)

    // The free ones first.
    std::vector<BattlePassQuestConfig> GetAllQuests() const;
    std::vector<Core::QuestId> GetAllQuestIds() const;
    std::vector<Core::QuestId> GetFreeQuestIds() const;
    std::vector<Core::QuestId> GetPremiumQuestIds() const;
    const BattlePassQuestConfig* TryGetFreeQuest(Core::QuestId id) const;
    const BattlePassQuestConfig* TryGetPremiumQuest(Core::QuestId id) const;
};

// Neither list may be empty. When the season outlasts one, its last set is used again.
struct BattlePassQuestsEntry {
    std::vector<BattlePassQuests> DailyQuests;
    std::vector<BattlePassQuests> WeeklyQuests;

    ORVANE_FIELDS(DailyQuests, WeeklyQuests)
};

struct UnpackingBattlePassExperienceConfig {
    int Experience = 0;

    ORVANE_FIELDS(Experience)
};

struct UnpackingBattlePassLevelConfig {
    int Level = 0;

    ORVANE_FIELDS(Level)
};

struct UnpackingBattlePassPremiumConfig {};

template <class TEntry>
struct AbstractBattlePassRegistry : Configuration::ConfigRegistry<Core::BattlePassId, TEntry> {
    static constexpr const char* CategoryName = "battlePass";
};

struct BattlePassScheduleRegistry final : Configuration::ConfigRegistry<Core::ConfigId, BattlePassScheduleEntry> {};
struct BattlePassLevelsRegistry final : AbstractBattlePassRegistry<BattlePassLevelsEntry> {};
struct BattlePassQuestsRegistry final : AbstractBattlePassRegistry<BattlePassQuestsEntry> {};
struct UnpackingBattlePassExperienceConfigRegistry final
    : AbstractGoodsPackConfigRegistry<UnpackingBattlePassExperienceConfig> {};
struct UnpackingBattlePassLevelConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingBattlePassLevelConfig> {
};
struct UnpackingBattlePassPremiumConfigRegistry final
    : AbstractGoodsPackConfigRegistry<UnpackingBattlePassPremiumConfig> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::BattlePassScheduleRegistry::Entry)
