/*
 * Declares the analytics controllers for death screens, currency, deaths and knockdowns. Services
 * and state come in through the Need fields, which ORVANE_FIELDS lists, and ORVANE_HANDLERS names
 * the handlers of the events a controller listens to. The plain fields beside them mostly hold the
 * values of the event being sent, because the builder lambdas in the source file read them through
 * this. Two live longer: previousCurrencyState and resurrectionAttemptCount carry over from one
 * event to the next.
 */
#pragma once

#include <string>

#include "client/analytics/analytics_controller_base.h"
#include "client/death/death_notification_types.h"
#include "rules/goods_packs/unpacking_result.h"
#include "state/inventory/currency_state.h"

namespace Orvane {
class Module;
}

namespace Orvane::Battle {
// Declarations are enough here, as the handlers take these events by reference. The inline OnDead
// leaves its parameter unnamed and reads nothing from it.
class Dead;
class Knockdown;
struct Resurrect;
struct ResurrectInteractionStart;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Client::MatchFlow {
class GameInGroupAnalyticsProvider;
}

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Model {
struct GoodsPackUnpackedEvent;
struct PlayerInGameState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct DurabilityConfigRegistry;
class GoodsPackProvider;
struct ShopOfferCurrencyConfigRegistry;
struct ShopOfferGoodsPackConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IShopPurchaseService;
struct PurchaseResult;
} // namespace Orvane::Services

namespace Orvane::State {
struct PlayerInventoryState;
}

namespace Orvane::Client::LifeCycle::Analytics {

using Client::Analytics::AnalyticsControllerBase;
using Client::Analytics::AnalyticsEventBuilder;

// The death screens: which one came up, and what the player chose on it.
class DeathNotificationAnalyticsController final : public AnalyticsControllerBase {
    void OnDeathNotificationShowed(const DeathNotificationShowedEvent& showed);
    void OnRespawnApplied(const RespawnAppliedEvent& applied);
    void OnRespawnDeclined(const RespawnDeclinedEvent& declined);
    // Called from inside the builder lambdas of the applied and declined events, so the inventory
    // is read while the event is being built.
    void AddItemsState(AnalyticsEventBuilder& builder) const;

    Need<State::PlayerInventoryState> playerInventoryState;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<PlayerResurrectionConfigRegistry> playerResurrectionConfigRegistry;
    Need<Rules::ShopOfferCurrencyConfigRegistry> shopOfferCurrencyConfig;
    Need<Rules::DurabilityConfigRegistry> durabilityConfigRegistry;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    // Copied from the applied event, since the lambda captures this and not the event.
    DeathNotificationVisibleState notificationState = DeathNotificationVisibleState::FirstStage;
    bool isFree = false;
    int gameInGroup = 0;

    ORVANE_FIELDS(playerInventoryState, itemRegistry, playerResurrectionConfigRegistry, shopOfferCurrencyConfig,
                  durabilityConfigRegistry, gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnDeathNotificationShowed, OnRespawnApplied, OnRespawnDeclined)
};

// Every currency that goes down, and every currency that a pack or a purchase brings.
class PlayerCurrencyAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnCurrencyChanged(const StateChanged<State::CurrencyState>& change);
    void GoodsPackUnpacked(const Model::GoodsPackUnpackedEvent& unpacked);
    // Subscribed by hand in OnSwitchedOn, which is why ORVANE_HANDLERS below does not name it.
    void OnPurchaseCompleted(const Services::PurchaseResult& result);
    void Report(const State::ItemList& items, Rules::UnpackingSource from);

    Need<Rules::GoodsPackProvider> goodsPackProvider;
    Need<State::CurrencyState> currencyState;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Services::IShopPurchaseService> shopPurchaseService;
    Need<Rules::ShopOfferGoodsPackConfigRegistry> shopOfferGoodsPackConfigRegistry;
    // The amounts at the last change, or at Init before there was one. OnCurrencyChanged compares
    // with them and then replaces them.
    OrderedMap<Core::ItemId, std::uint32_t> previousCurrencyState;
    Core::ItemId itemId;
    // Its meaning depends on the event being sent: what is left after a spend, or how much was
    // received.
    std::int64_t value = 0;
    // The new amount minus the old, so negative for a spend; it is sent with the sign turned.
    std::int64_t delta = 0;
    Rules::UnpackingSource source{};
    // Held from OnSwitchedOn until OnSwitchedOff.
    ScopedSubscription purchases;

    ORVANE_FIELDS(goodsPackProvider, currencyState, itemRegistry, shopPurchaseService, shopOfferGoodsPackConfigRegistry)
    ORVANE_HANDLERS(OnCurrencyChanged, GoodsPackUnpacked)
};

// The local player's death, and what killed it.
class PlayerDeathAnalyticsController final : public AnalyticsControllerBase {
    void OnDied(const Battle::Dead& dead);

    Need<Model::PlayerInGameState> playerInGameState;
    Need<Battle::UnitStates> unitStates;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    // Either "health" or "unknown", chosen in OnDied.
    std::string deathCause;
    int gameInGroup = 0;

    ORVANE_FIELDS(playerInGameState, unitStates, gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS((OnDied, OnDefined))
};

// The local player's knockdowns in a battle with others, and the allies who raise it.
class PlayerKnockdownAnalyticsController final : public AnalyticsControllerBase {
    void OnKnockdown(const Battle::Knockdown&);
    void OnResurrectStartInteracted(const Battle::ResurrectInteractionStart&);
    void OnResurrect(const Battle::Resurrect&);
    // A death clears the count, so a resurrection after it needs a new attempt before it is
    // reported.
    void OnDead(const Battle::Dead&) { resurrectionAttemptCount = 0; }
    bool IsNetworkBattle() const;
    void Send(std::string_view eventId);

    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    // Attempts since the last knockdown, revival or death. Only the step to 1 is sent as an
    // attempt, and successful_reviving needs a count above 0.
    int resurrectionAttemptCount = 0;
    int gameInGroup = 0;

    ORVANE_FIELDS(gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS((OnKnockdown, OnDefined), OnResurrectStartInteracted, OnResurrect, (OnDead, OnDefined))
};

namespace CurrencyAnalyticsUtils {

// The amount of each currency, by the decimal text of its item id, in the order of the state.
OrderedMap<std::string, std::int64_t> GetCurrencyBalance(const State::CurrencyState& state);

} // namespace CurrencyAnalyticsUtils

void AddLifeCycleAnalyticsTypes(Module& module);

} // namespace Orvane::Client::LifeCycle::Analytics
