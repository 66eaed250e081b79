/*
 * Turns changes of the stored pass, and messages about its rewards and quests, into analytics
 * events. The handlers that send copy the pass into members with SetBattlePassParameters, add
 * values of their own, and go through SendBattlePassEvent, which puts the pass's values on the
 * event. Those members are also the last known pass that OnBattlePassChanged compares with, so the
 * order of comparing and copying matters.
 */
#include "client/battle_pass/battle_pass_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "rules/battle_pass/battle_pass_operations.h"

namespace Orvane::Client::BattlePass {

namespace Events = Analytics::AnalyticsEvents::BattlePass;
namespace Parameters = Analytics::AnalyticsParameters::BattlePass;

// Both comparisons need the old members, so they are made before SetBattlePassParameters
// overwrites them. One change can send two events: going from level 3 without premium to level 5
// with it sends LevelChanged, then PremiumPurchased, and both carry level 5.
void BattlePassAnalyticsController::OnBattlePassChanged(const StateChanged<State::BattlePassState>&) {
    const State::BattlePassState& pass = *battlePassState;
    // Another pass only sets a new starting point. Going from level 30 of one pass to level 1 of
    // the next is no level change, and a premium it already has is no purchase.
    if (pass.CurrentBattlePassId.Value != battlePassId) {
        SetBattlePassParameters();
        return;
    }
    const int previousLevel = battlePassLevel;
    const bool premiumGained = pass.HasPremium && !battlePassHasPremium;
    SetBattlePassParameters();
    if (battlePassLevel != previousLevel) {
        SendBattlePassEvent(Events::LevelChanged);
    }
    if (premiumGained) {
        SendBattlePassEvent(Events::PremiumPurchased, [this](Analytics::AnalyticsEventBuilder& builder) {
            // The source noted when the offer was last opened, or 0 if it has not been opened
            // since this controller was made.
            builder.SetCustom(Parameters::PurchaseSource, purchaseSource);
        });
    }
}

// Sends nothing itself; the source waits here until a later change of the pass shows that premium
// was gained.
void BattlePassAnalyticsController::OnPremiumOfferOpened(const Model::BattlePassPremiumOfferOpened& opened) {
    isPremiumNotificationActivated = opened.FromTakeAllNotification;
    purchaseSource = opened.FromTakeAllNotification ? 2 : 1;
}

void BattlePassAnalyticsController::OnTakeAllRewardsClicked(const Model::BattlePassTakeAllRewardsClicked& clicked) {
    SetBattlePassParameters();
    SendBattlePassEvent(Events::OnTakeAllClickRewards, [&clicked](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::ShowNotification, clicked.ShowNotification);
    });
}

void BattlePassAnalyticsController::OnRewardByIndexCollected(const Model::BattlePassRewardByIndexCollected& collected) {
    SetBattlePassParameters();
    rewardIndex = collected.Index;
    // The quest events use this member too. Each path sets it just before sending, so neither
    // reports the other's value.
    isPremium = collected.IsPremium;
    SendBattlePassEvent(Events::CollectedRewardByIndex, [this](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::RewardIndex, rewardIndex).SetCustom(Parameters::IsPremium, isPremium);
    });
}

void BattlePassAnalyticsController::OnAllOpenedRewardsCollected(const Model::BattlePassAllOpenedRewardsCollected&) {
    SetBattlePassParameters();
    SendBattlePassEvent(Events::CollectedAllOpenedRewards);
}

void BattlePassAnalyticsController::OnQuestCompleted(const State::QuestCompletedEvent& completed) {
    SetBattlePassParameters();
    // A quest outside the current sets sends no event, as its type and premium flag can't be told.
    if (TrySetQuestParameters(completed.QuestId)) {
        SendQuestEvent(Events::QuestCompleted);
    }
}

void BattlePassAnalyticsController::OnQuestRewardCollected(const Model::BattlePassQuestRewardCollected& collected) {
    SetBattlePassParameters();
    if (TrySetQuestParameters(collected.QuestId)) {
        SendQuestEvent(Events::QuestRewardCollected);
    }
}

void BattlePassAnalyticsController::SetBattlePassParameters() {
    const State::BattlePassState& pass = *battlePassState;
    battlePassId = pass.CurrentBattlePassId.Value;
    seasonId = pass.CurrentSeasonId.Value;
    battlePassLevel = pass.Level;
    battlePassDay = pass.Day;
    battlePassHasPremium = pass.HasPremium;
}

// Looks the quest up by the id and day in the members, so SetBattlePassParameters must run first.
// On false the quest members keep their former values.
bool BattlePassAnalyticsController::TrySetQuestParameters(Core::QuestId id) {
    const auto active = Rules::BattlePassQuestsOperations::TryGetCurrentActiveBattlePassQuests(
        Core::BattlePassId(battlePassId), battlePassDay, *battlePassQuestsRegistry);
    if (!active) {
        return false;
    }
    const auto foundIn = [id](const Rules::BattlePassQuests& set) {
        return set.TryGetFreeQuest(id) || set.TryGetPremiumQuest(id);
    };
    const Rules::BattlePassQuests* set = nullptr;
    // The weekly set is searched first, so a quest found in both sets counts as weekly, type 2.
    if (foundIn(active->WeekQuests)) {
        set = &active->WeekQuests;
        questType = 2;
    } else if (foundIn(active->DayQuests)) {
        set = &active->DayQuests;
        questType = 1;
    } else {
        return false;
    }
    questId = id;
    // A quest listed as both free and premium counts as premium.
    isPremium = set->TryGetPremiumQuest(id) != nullptr;
    return true;
}

// Events without values of their own, such as LevelChanged, leave own empty and it is skipped. The
// lambda holds own by reference, often to a temporary, so it has to be run before SendEvent
// returns.
void BattlePassAnalyticsController::SendBattlePassEvent(std::string_view eventName, const Enrich& own) {
    SendEvent(Analytics::AnalyticsEvents::EventGroups::BattlePass, eventName,
              [this, &own](Analytics::AnalyticsEventBuilder& builder) {
                  if (own) {
                      own(builder);
                  }
                  builder.SetCustom(Parameters::Id, battlePassId)
                      .SetCustom(Parameters::SeasonId, seasonId)
                      .SetCustom(Parameters::Level, battlePassLevel)
                      .SetCustom(Parameters::Day, battlePassDay)
                      .SetCustom(Parameters::HasPremium, battlePassHasPremium);
              });
}

void BattlePassAnalyticsController::SendQuestEvent(std::string_view eventName) {
    SendBattlePassEvent(eventName, [this](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Parameters::IsPremium, isPremium)
            .SetCustom(Parameters::QuestId, questId.Value)
            .SetCustom(Parameters::QuestType, questType);
    });
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassAnalyticsController)
