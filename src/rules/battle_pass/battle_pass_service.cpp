/*
 * Moves the stored battle pass along with the player's clock and pays out level and quest rewards.
 * For updates and level claims, a result is first worked out from the store and the registries,
 * then its events are dispatched, and the goods packs are unpacked last. Quest claims skip the
 * result and go straight to Claim. The order matters, because the result is built from the old
 * day, level, premium and quest states, which the events then replace.
 */
#include "rules/battle_pass/battle_pass_service.h"

#include "platform/base/collections/list.h"
#include "rules/quests/quests_core_utils.h"
#include "state/time/player_time_state.h"

namespace Orvane::Rules {

using namespace BattlePassQuestsOperations;
using namespace BattlePassScheduleOperations;
using namespace State;

// Level rewards, and the masks as they are once these are collected.
struct BattlePassService::BattlePassRewardsResult {
    BattlePassRewards Rewards;
    // Whole masks, not just the new bits. They start as copies of the stored ones, and
    // ApplyRewards dispatches one only if it differs from the store.
    Core::Mask64 FreeRewardsCollectedMask;
    Core::Mask64 PremiumRewardsCollectedMask;
};

// What an update is about to do, worked out before anything is dispatched. The caller of
// UpdateBattlePass gets only Update. The quest lists are for ApplyStateChange, which removes
// before it creates, so an id in both lists ends up with a new state.
struct BattlePassService::BattlePassUpdateResult {
    BattlePassUpdate Update;
    std::vector<Core::QuestId> QuestIdsToRemove;
    std::vector<Core::QuestId> QuestIdsToCreate;
};

// UpdateBattlePass and GetCurrentSeasonId both go through here, so they judge the season by the
// same clock. With an offset of 3600, 23:30 becomes 00:30 of the next day.
DateTime BattlePassService::PlayerTime(const DateTime& timeNow) const {
    return timeNow.AddSeconds(store->Get<PlayerTimeState>()->SecondsOffset);
}

bool BattlePassService::IsDone(Core::QuestId questId) const {
    return QuestsCoreUtils::CanQuestBeCompleted(*store->Get<QuestsState>(), questId, *quests);
}

// Asks the schedule, not the stored pass, so it can name a season that UpdateBattlePass has not
// started yet.
Core::ConfigId BattlePassService::GetCurrentSeasonId(const DateTime& timeNow) const {
    const auto current = TryGetCurrentBattlePassAndSeasonId(PlayerTime(timeNow), *availability, *schedule);
    return current ? current->SeasonId : Core::ConfigId();
}

BattlePassUpdate BattlePassService::UpdateBattlePass(const DateTime& timeNow) {
    const DateTime now = PlayerTime(timeNow);
    const auto found = TryGetCurrentBattlePassAndSeasonId(now, *availability, *schedule);
    if (!found && !HasBattlePass(Pass())) {
        return {};
    }

    // With nothing scheduled the ids are empty, so a stored pass whose time is over takes the same
    // EndBattlePass branch as one replaced by a new season.
    const auto [passId, seasonId] = found.value_or(ScheduledBattlePass());
    // The season decides, not the pass id: the same pass under a new season id is ended, paid out
    // and started afresh.
    BattlePassUpdateResult result = Pass().CurrentSeasonId == seasonId ? TryChangeCurrentDay(now) : EndBattlePass();
    // A reference into `result`, so what is written through it also reaches ApplyStateChange.
    BattlePassUpdate& update = result.Update;
    update.NewBattlePassId = passId;
    update.NewSeasonId = seasonId;
    // Without a successor the pass only ends: NewDay stays 0 and no quests are created.
    if (update.CurrentBattlePassEnded && found) {
        update.NewBattlePassStarted = true;
        update.NewDay = GetCurrentDay(seasonId, now, *schedule);
        result.QuestIdsToCreate = GetQuestsToActivate(passId, update.NewDay, 0, *passQuests);
    }

    // The leftovers are unpacked last, so experience, levels or premium among them go to the new pass.
    if (update.CurrentBattlePassEnded || update.NewDay != 0) {
        ApplyStateChange(result);
        update.Rewards.UnpackingResult = unpacking->Unpack(update.Rewards.Ids, {}, timeNow);
    }
    return update;
}

BattlePassService::BattlePassUpdateResult BattlePassService::TryChangeCurrentDay(const DateTime& now) const {
    const BattlePassState& pass = Pass();
    const int day = GetCurrentDay(pass.CurrentSeasonId, now, *schedule);
    BattlePassUpdateResult result;
    // NewDay stays 0 here, and UpdateBattlePass then dispatches nothing.
    if (day <= 0 || day == pass.Day) {
        return result;
    }
    result.Update.NewDay = day;
    // If the clock went back, say from day 5 to day 3, only the day changes: no quest is removed,
    // paid or created. From day 3 to day 5, the quests of day 3 expire and those activated after
    // day 3 are created.
    if (day > pass.Day) {
        ExpireQuests(IsWeekChanged(pass.Day, day), result);
        result.QuestIdsToCreate = GetQuestsToActivate(pass.CurrentBattlePassId, day, pass.Day, *passQuests);
    }
    return result;
}

BattlePassService::BattlePassUpdateResult BattlePassService::EndBattlePass() const {
    // The masks from GetAllRewards are dropped, because the pass is reset anyway. Level rewards
    // come first in Ids, and ExpireQuests appends the quest rewards after them.
    BattlePassUpdateResult result{.Update = {.CurrentBattlePassEnded = true, .Rewards = GetAllRewards().Rewards}};
    ExpireQuests(true, result);
    return result;
}

// Those of the stored day. One that was done but never claimed is paid.
void BattlePassService::ExpireQuests(bool withWeek, BattlePassUpdateResult& result) const {
    const BattlePassState& pass = Pass();
    const auto active = TryGetCurrentActiveBattlePassQuests(pass.CurrentBattlePassId, pass.Day, *passQuests);
    if (!active) {
        return;
    }
    const auto expire = [&](const std::vector<BattlePassQuestConfig>& expired, bool isPaid) {
        for (const auto& [questId, rewardId] : expired) {
            result.QuestIdsToRemove.push_back(questId);
            if (isPaid && IsDone(questId)) {
                result.Update.Rewards.Ids.push_back(rewardId);
            }
        }
    };
    expire(active->DayQuests.FreeQuests, true);
    // Without premium these quests are still removed, but a done one pays nothing.
    expire(active->DayQuests.PremiumQuests, pass.HasPremium);
    if (withWeek) {
        expire(active->WeekQuests.FreeQuests, true);
        expire(active->WeekQuests.PremiumQuests, pass.HasPremium);
    }
}

void BattlePassService::ApplyStateChange(const BattlePassUpdateResult& result) {
    const BattlePassUpdate& update = result.Update;
    // The reset has to precede the events below, which write the season, pass id and day of the
    // new pass.
    if (update.CurrentBattlePassEnded) {
        store->Dispatch(BattlePassResetEvent{});
    }
    if (update.NewBattlePassStarted) {
        store->Dispatch(BattlePassCurrentSeasonIdChangedEvent{.SeasonId = update.NewSeasonId});
        store->Dispatch(BattlePassCurrentBattlePassIdChangedEvent{.BattlePassId = update.NewBattlePassId});
    }
    if (update.NewDay != 0) {
        store->Dispatch(BattlePassDayChangedEvent{.Day = update.NewDay});
    }
    for (const Core::QuestId id : result.QuestIdsToRemove) {
        store->Dispatch(QuestRemovedEvent{.QuestId = id});
    }
    // After the clock went back and forward again, the player may still have the quests of the day.
    for (const Core::QuestId id : result.QuestIdsToCreate) {
        if (!QuestsCoreUtils::HasQuestState(*store->Get<QuestsState>(), id)) {
            store->Dispatch(QuestAddedEvent{.QuestId = id, .Source = QuestSource::BattlePass});
        }
    }
}

BattlePassRewards BattlePassService::CollectRewardByIndex(int rewardIndex, bool isPremium, const DateTime& timeNow) {
    const BattlePassState& pass = Pass();
    const auto error = BattlePassRewardOperations::ValidateReward(rewardIndex, isPremium, pass, *levels);
    if (error != BattlePassRewardsError::None) {
        return {error};
    }
    // Neither the pass nor the index is checked again here, so this lookup must stay behind
    // ValidateReward.
    const BattlePassLevel& level = levels->Get(pass.CurrentBattlePassId).Levels[rewardIndex];
    BattlePassRewardsResult result{{.Ids = {isPremium ? level.PremiumReward : level.FreeReward}},
                                   pass.FreeRewardsCollectedMask,
                                   pass.PremiumRewardsCollectedMask};
    (isPremium ? result.PremiumRewardsCollectedMask : result.FreeRewardsCollectedMask).Set(rewardIndex);
    return ApplyRewards(std::move(result), timeNow);
}

BattlePassRewards BattlePassService::CollectAllRewards(const DateTime& timeNow) {
    BattlePassRewardsResult result = GetAllRewards();
    return result.Rewards.Error == BattlePassRewardsError::None ? ApplyRewards(std::move(result), timeNow)
                                                                : result.Rewards;
}

BattlePassService::BattlePassRewardsResult BattlePassService::GetAllRewards() const {
    const BattlePassState& pass = Pass();
    BattlePassRewardsResult result{{}, pass.FreeRewardsCollectedMask, pass.PremiumRewardsCollectedMask};
    const BattlePassLevelsEntry* entry = levels->TryGet(pass.CurrentBattlePassId);
    if (!entry) {
        result.Rewards.Error = BattlePassRewardsError::NoBattlePass;
        return result;
    }
    // Level counts from 1 and the index from 0: at level 3 the indexes 0, 1 and 2 are open. The
    // minimum keeps a stored level above the configured ones inside the list.
    for (int index = 0; index < std::min(pass.Level, CountOf(entry->Levels)); ++index) {
        // Works on the copies in `result`, so the store stays as it is until ApplyRewards.
        const auto take = [&](Core::Mask64& collected, Core::GoodsPackConfigId reward) {
            if (!collected.Contains(index)) {
                collected.Set(index);
                result.Rewards.Ids.push_back(reward);
            }
        };
        take(result.FreeRewardsCollectedMask, entry->Levels[index].FreeReward);
        if (pass.HasPremium) {
            take(result.PremiumRewardsCollectedMask, entry->Levels[index].PremiumReward);
        }
    }
    return result;
}

BattlePassRewards BattlePassService::ApplyRewards(BattlePassRewardsResult result, const DateTime& timeNow) {
    // Masks are stored before unpacking, so the claim is already recorded when the packs take
    // effect. Levels or premium gained from them are not part of this claim and wait for the next
    // one.
    if (result.FreeRewardsCollectedMask != Pass().FreeRewardsCollectedMask) {
        store->Dispatch(BattlePassFreeRewardsCollectedMaskChangedEvent{.Mask = result.FreeRewardsCollectedMask});
    }
    if (result.PremiumRewardsCollectedMask != Pass().PremiumRewardsCollectedMask) {
        store->Dispatch(BattlePassPremiumRewardsCollectedMaskChangedEvent{.Mask = result.PremiumRewardsCollectedMask});
    }
    result.Rewards.UnpackingResult = unpacking->Unpack(result.Rewards.Ids, {}, timeNow);
    // A member of a parameter is not moved implicitly on return; without std::move the vectors
    // would be copied.
    return std::move(result.Rewards);
}

BattlePassQuestRewards BattlePassService::CollectQuestRewards(Core::QuestId questId) {
    const BattlePassQuestConfig* quest = TryGetValidQuest(questId, Pass(), *passQuests);
    if (!quest || !IsDone(questId)) {
        return {BattlePassRewardsError::NoReward};
    }
    return Claim({*quest});
}

BattlePassQuestRewards BattlePassService::CollectAllQuestRewards(bool isDaily) {
    auto valid = GetValidQuests(isDaily, Pass(), *passQuests);
    if (!valid) {
        return {BattlePassRewardsError::NoBattlePass};
    }
    // If no quest is left, Claim gets an empty list and the result has no error, whereas
    // CollectQuestRewards answers NoReward for a quest that is not done.
    std::erase_if(*valid, [&](const BattlePassQuestConfig& quest) { return !IsDone(quest.QuestId); });
    return Claim(*valid);
}

BattlePassQuestRewards BattlePassService::Claim(const std::vector<BattlePassQuestConfig>& doneQuests) {
    BattlePassQuestRewards rewards;
    std::vector<Core::GoodsPackConfigId> packs;
    for (const auto& [questId, rewardId] : doneQuests) {
        // Losing its state is what marks a quest as claimed, and all of them lose it before the
        // packs are unpacked together.
        store->Dispatch(QuestRemovedEvent{.QuestId = questId});
        rewards.QuestIds.push_back(questId);
        packs.push_back(rewardId);
    }
    rewards.UnpackingResult = unpacking->Unpack(packs, {}, DateTime::UtcNow());
    return rewards;
}

} // namespace Orvane::Rules
