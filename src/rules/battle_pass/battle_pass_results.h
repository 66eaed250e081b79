#pragma once

#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Rules {

enum class BattlePassRewardsError : std::uint8_t {
    None,
    NoBattlePass,
    RewardCollected,
    NotEnoughLevel,
    NoPremium,
    NoReward
};
ORVANE_ENUM(BattlePassRewardsError, None, NoBattlePass, RewardCollected, NotEnoughLevel, NoPremium, NoReward)

struct BattlePassRewards {
    BattlePassRewardsError Error = BattlePassRewardsError::None;
    std::vector<Core::GoodsPackConfigId> Ids;
    GoodsPackUnpackingResult UnpackingResult; // of status None when nothing was unpacked

    bool operator==(const BattlePassRewards&) const = default;
};

struct BattlePassQuestRewards {
    BattlePassRewardsError Error = BattlePassRewardsError::None;
    std::vector<Core::QuestId> QuestIds;
    GoodsPackUnpackingResult UnpackingResult;

    bool operator==(const BattlePassQuestRewards&) const = default;
};

struct BattlePassUpdate {
    bool NewBattlePassStarted = false;
    bool CurrentBattlePassEnded = false; // also when the very first one starts
    int NewDay = 0;                      // 0 when the day did not change
    Core::BattlePassId NewBattlePassId;
    Core::ConfigId NewSeasonId;
    BattlePassRewards Rewards; // what had been earned but not claimed when it expired

    bool operator==(const BattlePassUpdate&) const = default;
};

} // namespace Orvane::Rules
