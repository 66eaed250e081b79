/*
 * Reacts to what happens at NPC shops: converts the repair recharge when a tier shifts, switches
 * the shop's look, reports exchanges to analytics and plays sounds. The controllers do not call
 * one another; each is driven by the handlers listed in its class. Tiers are worked out on demand
 * by NpcShopTierUtils and not kept here, so each pass sees the current tutorial and restrictions.
 * The energy controller changes state only by dispatching an event to the store.
 */
#include "client/npc_shops/npc_shop_controllers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/math/scalar.h"
#include "platform/base/time/time_span.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/repair_utils.h"

namespace Orvane::Client::NpcShops {
namespace {

// Equal as far as the engine's floats tell apart.
bool IsApproximately(float first, float second) {
    // The tolerance grows with the values: near 10 it is about 0.00001. The tiny second term keeps
    // it above zero, or two zeros would fail the strict comparison and count as different.
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(first), std::abs(second)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(second - first) < tolerance;
}

} // namespace

void NpcRepairEnergyController::UpdateProgress(Core::DiaryId diaryId, int delta) {
    const std::optional<Core::FractionId> fraction = diariesProvider->TryGetFractionByDiaryId(diaryId);
    if (!fraction) {
        return;
    }
    const int level = State::DiariesStateUtils::GetReputationLevel(*diariesState, diaryId);
    // Read once, so that all shops in the loop are measured from the same moment.
    const DateTime now = timeProvider->Current();
    for (const auto& [shopId, shop] : *repairRegistry) {
        const State::NpcRepairState* repair = npcRepairsState->RepairStates.Find(shopId);
        // A shop with no stored repair state, or one already fully charged, has no recharge left
        // to convert.
        if (!repair || !(now < repair->FullChargeTime)) {
            continue;
        }
        const int oldTier = Rules::NpcShopTierUtils::GetNpcShopTier(shopId, *tutorialState, *restrictionsProvider,
                                                                    *tutorialRestrictionProvider);
        // The diaries still hold the old level, so the new tier is asked for with the fraction and
        // the coming level given outright. With a delta of 0, as for a diary just created, the
        // fraction itself may still make a difference.
        const int newTier = Rules::NpcShopTierUtils::GetNpcShopTier(
            shopId, *fraction, level + delta, *tutorialState, *restrictionsProvider, *tutorialRestrictionProvider);
        const float oldCooldown = Rules::RepairUtils::GetRepairTierConfigOrDefault(shop, oldTier).EnergyCooldownInMin;
        const float newCooldown = Rules::RepairUtils::GetRepairTierConfigOrDefault(shop, newTier).EnergyCooldownInMin;
        // A tier below the first has no recharge to convert from.
        if (IsApproximately(oldCooldown, newCooldown) || oldCooldown <= 0) {
            continue;
        }
        const double remaining = (repair->FullChargeTime - now).TotalMinutes();
        // Only whole periods are carried over. With 25 minutes left, an old cooldown of 10 and a
        // new one of 8, floor(2.5) gives 2 periods and full charge in 16 minutes. With 9 minutes
        // left the result is 0 periods, so the shop is full at once.
        const double periods = std::floor(remaining / oldCooldown);
        store->Dispatch(
            State::RepairEnergyTimeChangedEvent{.Id = shopId, .FullChargeTime = now.AddMinutes(periods * newCooldown)});
    }
}

void NpcShopVisualController::RefreshVisual() {
    // A shop id of 0 means that none is set, and the visuals stay as they are.
    if (npcShopId.Value == 0) {
        return;
    }
    const int tier = Rules::NpcShopTierUtils::GetNpcShopTier(npcShopId, *tutorialState, *restrictionsProvider,
                                                             *tutorialRestrictionProvider);
    const VisualConfig* chosen = FindSuitableConfigForTier(tier);
    for (const VisualConfig& config : visualConfigs) {
        if (config.Visual) {
            // Compared by address, so one entry at most is chosen even if two share a tier. When
            // nothing suits, chosen is null and every visual is switched off.
            config.Visual->SetActive(&config == chosen);
        }
    }
}

const VisualConfig* NpcShopVisualController::FindSuitableConfig(std::span<const VisualConfig> configs, int tier) {
    const VisualConfig* below = nullptr;
    for (const VisualConfig& config : configs) {
        if (config.Tier == tier) {
            return &config;
        }
        // The last lower entry wins, not the highest, so the list should ascend. For tier 4,
        // entries 1, 3, 5 give 3, but 3, 1, 5 would give 1.
        if (config.Tier < tier) {
            below = &config;
        }
    }
    return below;
}

void NpcShopAnalyticsController::OnItemsExchanged(const Model::NpcItemsExchangedEvent& exchanged) {
    using namespace Analytics::AnalyticsEvents;
    // The builder callbacks read npcShopId, spentItem and gotItem from the members, so each is
    // filled before its event is sent.
    npcShopId = exchanged.NpcShopId;
    for (const Configuration::ItemPrice& source : exchanged.SourceItems) {
        spentItem = State::Item{.Id = source.Id, .Count = source.Count};
        SendEvent(EventGroups::Item, Item::TraderItemSpent, [this](auto& builder) { SetSpentData(builder); });
    }
    // The price of the exchange is reported as one more spent item; a count of 0 means there was
    // none.
    if (exchanged.CostItem.Count != 0) {
        spentItem = State::Item{.Id = exchanged.CostItem.Id, .Count = exchanged.CostItem.Count};
        SendEvent(EventGroups::Item, Item::TraderItemSpent, [this](auto& builder) { SetSpentData(builder); });
    }
    for (const State::Item& result : exchanged.ResultItems) {
        gotItem = result;
        SendEvent(EventGroups::Item, Item::TraderItemGot, [this](auto& builder) { SetGotData(builder); });
    }
}

void NpcShopAnalyticsController::SetSpentData(Analytics::AnalyticsEventBuilder& builder) const {
    builder.SetCustom("npc_shop_id", static_cast<std::int64_t>(npcShopId.Value))
        .SetEntityId(spentItem.Id.Value)
        .SetCount(spentItem.Count)
        .SetItemLevel(spentItem.Rank);
    Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
}

void NpcShopAnalyticsController::SetGotData(Analytics::AnalyticsEventBuilder& builder) const {
    builder.SetCustom("npc_shop_id", static_cast<std::int64_t>(npcShopId.Value))
        .SetEntityId(gotItem.Id.Value)
        .SetCount(gotItem.Count)
        .SetItemLevel(gotItem.Rank);
    Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
}

void NPCShopSoundController::OnOpenNPCShop(const Model::SelectedNpcShopChangedEvent& opened) {
    if (const Battle::NPCShopSoundEntry* sound = soundRegistry->TryGet(opened.SelectedShopId)) {
        PlayAttached(sound->OpenRef);
    }
}

void NPCShopSoundController::OnExchange(const Model::NpcItemsExchangedEvent& exchanged) {
    if (const Battle::NPCShopSoundEntry* sound = soundRegistry->TryGet(exchanged.NpcShopId)) {
        PlayAttached(sound->ExchangeRef);
    }
}

void NPCShopSoundController::OnNpcResultBlacksmithExchangeQuestEvent(
    const Model::NpcResultBlacksmithExchangeQuestEvent& forged) {
    // A forge shares the exchange sound of its shop; a shop without an entry stays silent.
    if (const Battle::NPCShopSoundEntry* sound = soundRegistry->TryGet(forged.NpcShopId)) {
        PlayAttached(sound->ExchangeRef);
    }
}

void NPCShopSoundController::OnItemRepaired(const Model::ItemRepaired& repaired) {
    if (const Battle::NPCShopSoundEntry* sound = soundRegistry->TryGet(repaired.NpcShopId)) {
        Play(sound->ExchangeRef);
    }
}

} // namespace Orvane::Client::NpcShops
