#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The service was asked for an update, whether or not anything changed.
struct BattlePassUpdated : Event {};

// A season day began between the player's last entry to the game and now.
struct BattlePassDayChangedSinceLastEnterGameEvent : SingletonEvent<BattlePassDayChangedSinceLastEnterGameEvent> {};

struct BattlePassRewardByIndexCollected : Event {
    bool IsPremium = false;
    int Index = 0;
};

struct BattlePassAllOpenedRewardsCollected : Event {};

struct BattlePassQuestRewardCollected : Event {
    Core::QuestId QuestId;
};

} // namespace Orvane::Model
