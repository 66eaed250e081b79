/*
 * Turns events about death, respawn, knockdown and currency into analytics events. The handlers
 * copy what they need into fields, then call SendEvent with a lambda that reads those fields back
 * through this, so the fields have to be set before the call. Early returns drop what should not
 * be reported, such as a knockdown in a local solo battle. Two controllers also carry state
 * between events: the currency one keeps the last seen amounts to work out what was spent, and the
 * knockdown one counts the attempts to raise the player.
 */
#include "client/death/life_cycle_analytics.h"

#include <fmt/format.h>

#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/death/death_item_loss.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "configuration/core/item_registry.h"
#include "model/battle/player_in_game_state.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/shop/config/offer_registries.h"
#include "services/shop/purchase_service_api.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::LifeCycle::Analytics {

namespace {

constexpr std::string_view Respawn = "orvane_respawn";

// Any stage other than FirstStage gets the second id, and Tutorial has one id for all stages. The
// views point at string literals, which live as long as the program.
std::string_view NotificationEventId(DeathNotificationType type, DeathNotificationVisibleState stage) {
    const bool first = stage == DeathNotificationVisibleState::FirstStage;
    switch (type) {
    case DeathNotificationType::Default:
        return first ? "main_death_notification_showed" : "secon_chance_death_notification_showed";
    case DeathNotificationType::Tutorial:
        return "restart_death_notification_showed";
    case DeathNotificationType::Maze:
        return first ? "first_stage_maze_death_notification_showed" : "second_stage_maze_death_notification_showed";
    }
    // Reached only by a type outside the three cases. The empty view tells the caller to send
    // nothing.
    return {};
}

} // namespace

void DeathNotificationAnalyticsController::OnDeathNotificationShowed(const DeathNotificationShowedEvent& showed) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    const std::string_view eventId = NotificationEventId(showed.Type, showed.VisibleState);
    if (eventId.empty()) {
        return;
    }
    SendEvent(Respawn, eventId, [this](AnalyticsEventBuilder& builder) { builder.SetGameInGroup(gameInGroup); });
}

// Reports every applied respawn, then a second event with the price for a paid one outside the
// maze. A free respawn, or one in the maze whether paid or not, stops after the first event.
void DeathNotificationAnalyticsController::OnRespawnApplied(const RespawnAppliedEvent& applied) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    isFree = applied.IsFree;
    notificationState = applied.VisibleState;
    SendEvent(Respawn, "respawn_applied", [this](AnalyticsEventBuilder& builder) {
        builder.SetCustom("respawn_view_state", EnumToString(notificationState));
        AddItemsState(builder);
        builder.SetCustom("respawn_for_free", isFree);
        builder.SetGameInGroup(gameInGroup);
    });
    if (applied.IsFree || applied.NotificationType == DeathNotificationType::Maze) {
        return;
    }
    const Core::ShopOfferConfigId offer = playerResurrectionConfigRegistry->GetSingleton().ResurrectionOfferConfigId;
    // The price is that of the resurrection offer in the configs. The lambda captures it by value,
    // as it has no field to be read from.
    const auto price = static_cast<std::int64_t>(shopOfferCurrencyConfig->Get(offer).Currency.Count);
    SendEvent("orvane_hard_currency_spend", "paid_respawn", [this, price](AnalyticsEventBuilder& builder) {
        builder.SetCustom("currency_value", price);
        builder.SetGameInGroup(gameInGroup);
    });
}

void DeathNotificationAnalyticsController::OnRespawnDeclined(const RespawnDeclinedEvent& declined) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    // Here the flag means that a free respawn was available and turned down, not that one was
    // used, though both events send it under the same key.
    isFree = declined.IsFreeAvailable;
    SendEvent(Respawn, "respawn_declined", [this](AnalyticsEventBuilder& builder) {
        AddItemsState(builder);
        builder.SetCustom("respawn_for_free", isFree);
        builder.SetGameInGroup(gameInGroup);
    });
}

// Read when the event comes, before a respawn by leaving applies its losses. The mask names the preset slots whose
// item breaks; the count, the kinds of pocket item that lose a share.
void DeathNotificationAnalyticsController::AddItemsState(AnalyticsEventBuilder& builder) const {
    Client::Analytics::AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
    std::vector<State::PresetSlot> broken;
    for (const DeathItemLoss& loss :
         DeadNotificationItemUtils::CollectDurabilityLossFromPreset(*playerInventoryState, *itemRegistry)) {
        // The loss list may hold items that are merely worn. One left at durability 3 is skipped;
        // one at 0 puts its slot in the mask.
        if (loss.Item.Durability <= 0) {
            broken.push_back(loss.SourceSlot);
        }
    }
    const float share = durabilityConfigRegistry->GetSingleton().LoseItemCountPercent;
    const auto lost =
        DeadNotificationItemUtils::CollectFromInventory(*playerInventoryState, *itemRegistry, share, false);
    builder.SetCustom("respawn_broken_preset_items_mask",
                      static_cast<std::int64_t>(DeadNotificationItemUtils::GetDestroyedItemsMask(broken)));
    builder.SetCustom("respawn_lost_slots_count", static_cast<int>(lost.size()));
}

void PlayerCurrencyAnalyticsController::Init() {
    // The baseline for the first change. OnCurrencyChanged walks this map, so with an empty one
    // the first spend would go unreported.
    previousCurrencyState = currencyState->Currency;
}

void PlayerCurrencyAnalyticsController::OnSwitchedOn() {
    AnalyticsControllerBase::OnSwitchedOn();
    purchases = shopPurchaseService->OnPurchaseCompleted.Subscribe(
        this, &PlayerCurrencyAnalyticsController::OnPurchaseCompleted);
}

void PlayerCurrencyAnalyticsController::OnSwitchedOff() {
    // Dropped before the base switches off, the reverse of the order in OnSwitchedOn.
    purchases.Unsubscribe();
    AnalyticsControllerBase::OnSwitchedOff();
}

// Only currencies that were known before are looked at: a new one is tracked from now on.
void PlayerCurrencyAnalyticsController::OnCurrencyChanged(const StateChanged<State::CurrencyState>& change) {
    const OrderedMap<Core::ItemId, std::uint32_t> now = change.State->Currency;
    for (const auto& [currency, before] : previousCurrencyState) {
        const std::uint32_t* amount = now.Find(currency);
        // A currency gone from the new state counts as spent down to zero: 40 before and no entry
        // now gives value 0, delta -40 and a reported spend of 40.
        value = amount ? static_cast<std::int64_t>(*amount) : 0;
        // Both amounts are widened to signed 64 bits before subtracting. From 100 to 70 this gives
        // -30; in unsigned 32-bit arithmetic it would wrap to 4294967266 and the spend would pass
        // for a gain.
        delta = value - static_cast<std::int64_t>(before);
        if (delta >= 0) {
            continue;
        }
        itemId = currency;
        SendEvent("orvane_currency_spend", "currency_spend", [this](AnalyticsEventBuilder& builder) {
            builder.SetCustom("currency_value", -delta);
            builder.SetCustom("remaining_currency", value);
            builder.SetCustom("currency_id", static_cast<int>(itemId.Value));
        });
    }
    // Moved on after increases too. With amounts of 100, 150 and then 120, the last step reports
    // 30; against the old 100 it would look like a gain.
    previousCurrencyState = now;
}

// The pack's items are looked up by its id, while OnPurchaseCompleted finds them ready in the
// purchase result.
void PlayerCurrencyAnalyticsController::GoodsPackUnpacked(const Model::GoodsPackUnpackedEvent& unpacked) {
    Report(goodsPackProvider->GetGoodsPackItems(unpacked.Id), unpacked.Source);
}

void PlayerCurrencyAnalyticsController::OnPurchaseCompleted(const Services::PurchaseResult& result) {
    Report(result.GoodsPackUnpackingResult.NewItems, Rules::UnpackingSource::Shop);
}

// Sends one event for each currency entry. Nothing is summed, so two entries of the same currency
// give two events.
void PlayerCurrencyAnalyticsController::Report(const State::ItemList& items, Rules::UnpackingSource from) {
    source = from;
    for (const State::Item& item : items) {
        const Configuration::ItemEntry* entry = itemRegistry->TryGet(item.Id);
        // An id that the registry does not know is skipped, just like an item that is not a
        // currency.
        if (!entry || entry->Type != Configuration::ItemType::Currency) {
            continue;
        }
        itemId = item.Id;
        value = item.Count;
        SendEvent("orvane_currency_received", "currency_received", [this](AnalyticsEventBuilder& builder) {
            builder.SetCustom("currency_id", static_cast<int>(itemId.Value));
            builder.SetCustom("currency_value", value);
            builder.SetCustom("source", EnumToString(source));
        });
    }
}

// Finds the local player's unit by id and judges the cause from its health: zero or less is
// "health", anything above is "unknown". With no unit state for that id nothing is sent.
void PlayerDeathAnalyticsController::OnDied(const Battle::Dead&) {
    Battle::UnitState unit;
    if (!unitStates->TryGetValue(playerInGameState->Id, unit)) {
        return;
    }
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    deathCause = unit.HealthState.CurrentHealth <= 0 ? "health" : "unknown";
    SendEvent("orvane_location_0", "died", [this](AnalyticsEventBuilder& builder) {
        builder.SetCustom("death_cause", deathCause);
        builder.SetGameInGroup(gameInGroup);
    });
}

// Having no ticket counts as not being in a network battle, so the handlers that ask stay silent.
bool PlayerKnockdownAnalyticsController::IsNetworkBattle() const {
    return ticket && !ticket->IsLocalSolo;
}

void PlayerKnockdownAnalyticsController::Send(std::string_view eventId) {
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent("orvane_knockdown", eventId,
              [this](AnalyticsEventBuilder& builder) { builder.SetGameInGroup(gameInGroup); });
}

void PlayerKnockdownAnalyticsController::OnKnockdown(const Battle::Knockdown&) {
    if (!IsNetworkBattle()) {
        return;
    }
    // Starts a new count, so that the first attempt after each knockdown is reported again.
    resurrectionAttemptCount = 0;
    Send("transition_to_state");
}

void PlayerKnockdownAnalyticsController::OnResurrectStartInteracted(const Battle::ResurrectInteractionStart&) {
    // The order of the tests matters: outside a network battle the count does not move. Inside
    // one, the first attempt makes it 1 and is sent; the second makes it 2 and is only counted.
    if (IsNetworkBattle() && ++resurrectionAttemptCount == 1) {
        Send("attempt_to_raise");
    }
}

void PlayerKnockdownAnalyticsController::OnResurrect(const Battle::Resurrect&) {
    // A resurrection with no counted attempt before it is not reported as a revival.
    if (!IsNetworkBattle() || resurrectionAttemptCount <= 0) {
        return;
    }
    resurrectionAttemptCount = 0;
    Send("successful_reviving");
}

namespace CurrencyAnalyticsUtils {

OrderedMap<std::string, std::int64_t> GetCurrencyBalance(const State::CurrencyState& state) {
    OrderedMap<std::string, std::int64_t> balance;
    for (const auto& [currency, amount] : state.Currency) {
        balance.Set(fmt::format("{0}", currency.Value), amount);
    }
    return balance;
}

} // namespace CurrencyAnalyticsUtils

// Called from RegisterDeathTypes; a new controller in this namespace has to join the list to be
// registered with the others.
void AddLifeCycleAnalyticsTypes(Module& module) {
    module.Add<DeathNotificationAnalyticsController, PlayerCurrencyAnalyticsController, PlayerDeathAnalyticsController,
               PlayerKnockdownAnalyticsController>();
}

} // namespace Orvane::Client::LifeCycle::Analytics
