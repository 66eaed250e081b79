/*
 * Sends the analytics of the player's economy: a changed location tier, legendary items gained and
 * NPC upgrade screens opened. Each class listens for a change, works out a few values and passes
 * them to SendEvent. The tier reporter compares against the tier it last stored, the item reporter
 * parks the current item in fields that its callback reads, and the screen reporter maps the
 * active screen to an event and looks up the shop and, for some screens, the reputation.
 */
#include "client/analytics/economy_analytics_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "rules/reputation/restriction_providers.h"

namespace Orvane::Client::Analytics {

// Worked out afresh at each call. The first frame uses it for the starting value and later map
// changes for the new one, so both sides of the comparison follow the same rule.
int EconomicTierAnalyticsController::GetTier() const {
    return Rules::LocationTierUtils::GetPlayerTier(
        *globalMapState, reputationRestrictionsProvider->GlobalMapNodeRestrictions(),
        reputationRestrictionsProvider->RestrictionService(), *globalMapNodeRegistry);
}

void EconomicTierAnalyticsController::OnGlobalMapChanged(const StateChanged<State::GlobalMapState>&) {
    const int tier = GetTier();
    // Map changes that keep the tier end here. With 2 stored, a result of 3 is sent and stored; a
    // later drop to 2 is sent too.
    if (tier == economicTier) {
        return;
    }
    economicTier = tier;
    SendEvent(AnalyticsEvents::EventGroups::Economics, AnalyticsEvents::Economics::TransitionToNextTier,
              [tier](AnalyticsEventBuilder& builder) { builder.SetCustom(AnalyticsParameters::EconomyTier, tier); });
}

void LegendaryItemReceivedAnalyticsController::OnLootBoxOpened(const Model::LootBoxOpenCompleted& opened) {
    // Set before any item is sent, because the callback in SendItem reads the source from this
    // field.
    source = AnalyticsValues::LegendarySource::LootBox;
    SendLegendaryItems(opened.Result.Rewards);
}

void LegendaryItemReceivedAnalyticsController::OnStorageMineOpened(const Model::StorageMineOpenedEvent& opened) {
    source = AnalyticsValues::LegendarySource::StorageMine;
    SendLegendaryItems(opened.Items);
}

// The event's own content is not used: the cause and the item come from the optional state, and
// nothing is sent when that is absent.
void LegendaryItemReceivedAnalyticsController::OnModifierChanged(const Model::ItemModifierChangeCompleteEvent&) {
    // A rarity upgrade reports its item whatever rarity it reached; a reroll changes no rarity.
    if (!itemModifierChangeState || itemModifierChangeState->Source != Model::ChangeModifierSource::UpgradeRarity) {
        return;
    }
    source = AnalyticsValues::LegendarySource::UpgradeRarity;
    SendItem(itemModifierChangeState->TargetItemSlot.Item);
}

void LegendaryItemReceivedAnalyticsController::SendLegendaryItems(const State::ItemList& items) {
    for (const State::Item& item : items) {
        // An exact match, so a rarity of 299 or 301 is passed over. Two matching items in one list
        // give two events, an empty list none.
        if (item.Rarity == LegendaryRarity) {
            SendItem(item);
        }
    }
}

void LegendaryItemReceivedAnalyticsController::SendItem(const State::Item& item) {
    // The callback reads these fields through this, so they must be filled before SendEvent; each
    // item overwrites the one before.
    itemId = item.Id;
    itemLevel = item.Rank;
    SendEvent(
        AnalyticsEvents::EventGroups::LegendaryItems, AnalyticsEvents::LegendaryItems::LegendaryItemReceived,
        [this](AnalyticsEventBuilder& builder) {
            builder.SetEntityId(itemId.Value).SetItemLevel(itemLevel).SetCustom(AnalyticsParameters::Source, source);
        });
}

void UIOpenedAnalyticsController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    using enum Rules::ScreenType;
    namespace Events = AnalyticsEvents::UIOpened;
    // Three screens also report the reputation with one fixed fraction each; the other three
    // report only the shop. Any other screen sends nothing.
    switch (change.State->ActiveScreen) {
    case NpcItemLevelUpgrade:
        return SendShopEvent(Events::ItemLevelUpUIOpened);
    case NpcItemRarityUpgrade:
        return SendFractionEvent(Events::RarityUpgradedUIOpened, forestFractionId);
    case NpcRepair:
        return SendShopEvent(Events::EquipFixUIOpened);
    case NpcItemRarityExtraction:
        return SendFractionEvent(Events::RarityExtractionUIOpened, northFractionId);
    case NpcItemReroll:
        return SendFractionEvent(Events::RerollModificatorUIOpened, southFractionId);
    case NpcItemTierUpgrade:
        return SendShopEvent(Events::ItemTierUpgradeUIOpened);
    default:
        return;
    }
}

int UIOpenedAnalyticsController::SelectedShopId() const {
    return static_cast<int>(Store->Get<Model::SelectedNpcShopState>()->SelectedShopId.Value);
}

void UIOpenedAnalyticsController::SendShopEvent(std::string_view eventId) {
    const int shopId = SelectedShopId();
    SendEvent(AnalyticsEvents::EventGroups::UIOpened, eventId,
              [shopId](AnalyticsEventBuilder& builder) { builder.SetCustom(AnalyticsParameters::NpcShopId, shopId); });
}

void UIOpenedAnalyticsController::SendFractionEvent(std::string_view eventId, Core::FractionId fractionId) {
    const int reputationLevel = Rules::GetReputationLevel(*diariesState, fractionId, *diaryRegistry);
    const int shopId = SelectedShopId();
    // The callback refers to locals and parameters of this method, so it must run before the
    // method returns.
    SendEvent(AnalyticsEvents::EventGroups::UIOpened, eventId, [&](AnalyticsEventBuilder& builder) {
        builder.SetCustom(AnalyticsParameters::FractionId, static_cast<int>(fractionId.Value))
            .SetCustom(AnalyticsParameters::ReputationLevel, reputationLevel)
            .SetCustom(AnalyticsParameters::NpcShopId, shopId);
    });
}

} // namespace Orvane::Client::Analytics
