#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"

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

// A screen of the battle pass opened the offer that sells its premium.
struct BattlePassPremiumOfferOpened : Event {
    bool FromTakeAllNotification = false; // from the preview of the premium rewards, else from the frame's button
};

// The collect-all button of the rewards tab was pressed.
struct BattlePassTakeAllRewardsClicked : Event {
    bool ShowNotification = false; // the premium rewards are shown first
};

// The season and pass whose preview was queued last; kept in memory only, so each start of the client may show it.
struct BattlePassPreviewState final : IMutableState {
    Core::ConfigId ShownSeasonId;
    Core::BattlePassId BattlePassId;
};

struct BattlePassShownSeasonPreviewIdChangedEvent : EventSource<BattlePassPreviewState> {
    Core::ConfigId SeasonId;
    Core::BattlePassId BattlePassId;

    void ApplyTo(BattlePassPreviewState& state) const {
        state.ShownSeasonId = SeasonId;
        state.BattlePassId = BattlePassId;
    }
};

} // namespace Orvane::Model
