/*
 * Checks the analytics that the death screens, the currencies, the player's death and the
 * knockdown produce. Each test puts one controller into the game group or the root group, plays
 * the events or store changes it listens to, and compares what the fixture's recorder holds for a
 * named event group. The recorded events are matched as text, in order and in full, so an event
 * too many fails a test as well as one too few. Text does not show the type of a number, so the
 * parameter kinds are checked separately.
 */
#include <gmock/gmock.h>

#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/death/life_cycle_analytics.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/match/battle_ticket.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/shop/config/offer_registries.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/inventory/currency_state.h"
#include "support/analytics/analytics_fixture.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::LifeCycle::Analytics {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::InPocket;
using testing::IsEmpty;
using Testing::ItemIdOf;
using Testing::ItemOf;

// A shop that only tells of purchases that the test makes.
struct Purchases final : Services::IShopPurchaseService {
    Task<bool> PurchaseAsync(Core::ShopOfferConfigId) override { co_return false; }
};

// A player with four ore in the pockets, 30 gold and 5 gems, alone in a location, whose rising costs 10 gems.
struct LifeCycleAnalytics : Testing::AnalyticsTest {
    LifeCycleAnalytics() {
        const auto inGame = MakeRef<Model::PlayerInGameState>();
        store->Dispatch(InitializeState(MakeRef<Battle::UnitStates>()), InitializeState(inGame),
                        State::PlayerCurrencyChangedEvent{.Id = ItemIdOf("gold"), .Delta = 30},
                        State::PlayerCurrencyChangedEvent{.Id = ItemIdOf("gems"), .Delta = 5});
        // All four lie in one pocket slot. At a share of 0.5 two are lost, from a single slot,
        // which is why the respawn events count one lost slot.
        player.Put(InPocket(0), ItemOf("ore", 4));
        group->Define(Testing::MakeSingletonRegistry<PlayerResurrectionConfigRegistry>(
            R"({"ResurrectionOfferConfigId": "resurrection"})"));
        // The resurrection config names the offer and this registry prices it. The paid respawn
        // has to report these 10 gems, found through the offer's id.
        group->Define(Testing::MakeRegistry<Rules::ShopOfferCurrencyConfigRegistry>(
            R"({"resurrection": {"Currency": {"Id": "gems", "Count": 10}}})"));
        group->Define(
            Testing::MakeSingletonRegistry<Rules::DurabilityConfigRegistry>(R"({"LoseItemCountPercent": 0.5})"));
        group->Define(Testing::MakeRegistry<Rules::ShopOfferGoodsPackConfigRegistry>());
        group->Define(
            MakeRef<Rules::GoodsPackProvider>(nullptr, std::vector<Ref<Rules::IGoodsPackElementsCollector>>{}));
        group->Define(Ref<Services::IShopPurchaseService>(purchases));
        // The controllers are spawned in this child group, where the game's events are sent, while
        // the configs and services stay in the root group.
        game = Spawn<GameGroup>(group);
        Spawn<MatchFlow::GameInGroupAnalyticsProvider>(game);
    }

    // The kind of a parameter of the last event of the group.
    template <class T>
    bool IsOfKind(std::string_view eventGroup, std::string_view key) const {
        // A 10 kept as 32 bits reads the same in the event's text as one kept as 64, so the stored
        // alternative itself is asked.
        return std::holds_alternative<T>(analytics->Last(eventGroup, key));
    }

    Ref<Purchases> purchases = MakeRef<Purchases>();
    Handle<GameGroup> game;
};

// The kind of the screen and its stage make the event id: the default screen at its second stage,
// the tutorial's restart, and the maze, which is at the first stage as none is given. Both paid
// risings are reported as applied, but just the one outside the maze counts as hard currency
// spent, so a single spend of 10 follows.
TEST_F(LifeCycleAnalytics, TheDeathScreensAndTheChoicesOnThemAreReportedWithTheirKinds) {
    Spawn<DeathNotificationAnalyticsController>(game);
    game->Send(DeathNotificationShowedEvent{.Type = DeathNotificationType::Default,
                                            .VisibleState = DeathNotificationVisibleState::SecondStage});
    game->Send(DeathNotificationShowedEvent{.Type = DeathNotificationType::Tutorial});
    game->Send(DeathNotificationShowedEvent{.Type = DeathNotificationType::Maze});
    game->Send(RespawnAppliedEvent{.IsFree = false, .NotificationType = DeathNotificationType::Maze});
    EXPECT_THAT(analytics->Of("orvane_hard_currency_spend"), IsEmpty()) << "a paid rising in the maze";
    game->Send(RespawnAppliedEvent{.IsFree = false, .VisibleState = DeathNotificationVisibleState::SecondStage});
    game->Send(RespawnDeclinedEvent{.IsFreeAvailable = true});

    EXPECT_THAT(analytics->Of("orvane_respawn"),
                ElementsAre(HasSubstr("event_id=secon_chance_death_notification_showed"),
                            HasSubstr("event_id=restart_death_notification_showed"),
                            HasSubstr("event_id=first_stage_maze_death_notification_showed"),
                            AllOf(HasSubstr("event_id=respawn_applied"), HasSubstr("respawn_view_state=FirstStage"),
                                  HasSubstr("respawn_broken_preset_items_mask=0 respawn_lost_slots_count=1 "
                                            "respawn_for_free=False")),
                            AllOf(HasSubstr("respawn_view_state=SecondStage"), HasSubstr("respawn_for_free=False")),
                            AllOf(HasSubstr("event_id=respawn_declined"), HasSubstr("respawn_for_free=True"))));
    EXPECT_THAT(analytics->Of("orvane_hard_currency_spend"),
                ElementsAre(AllOf(HasSubstr("event_id=paid_respawn"), HasSubstr("currency_value=10"))));
    // These read the last respawn event, which is the declined one, so it has to carry the lost
    // slots and the mask of broken items too.
    EXPECT_TRUE(IsOfKind<bool>("orvane_respawn", "respawn_for_free"));
    EXPECT_TRUE(IsOfKind<std::int32_t>("orvane_respawn", "respawn_lost_slots_count"));
    EXPECT_TRUE(IsOfKind<std::int64_t>("orvane_respawn", "respawn_broken_preset_items_mask"));
    EXPECT_TRUE(IsOfKind<std::int64_t>("orvane_hard_currency_spend", "currency_value"));
}

// A currency spent to nothing is spent in full; one that is new is only watched from then on; what a purchase brings
// is received, of currencies only.
TEST_F(LifeCycleAnalytics, CurrencySpentAndReceivedWithTheirKinds) {
    Add<PlayerCurrencyAnalyticsController>();
    // The frame lets the controller take note of the balances. A spend is the difference to a
    // known earlier amount, so a change made before that could not be measured.
    StepFrame();
    // Gold goes from 30 to 0 and is reported as 30 spent with 0 remaining. Gems go from 5 to 7,
    // and a gain is no spend, so one event is expected.
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = ItemIdOf("gold"), .Delta = -30},
                    State::PlayerCurrencyChangedEvent{.Id = ItemIdOf("gems"), .Delta = 2});
    const std::string gold = std::to_string(ItemIdOf("gold").Value);
    EXPECT_THAT(
        analytics->Of("orvane_currency_spend"),
        ElementsAre(AllOf(HasSubstr("currency_value=30 remaining_currency=0"), HasSubstr("currency_id=" + gold))));
    EXPECT_TRUE(IsOfKind<std::int32_t>("orvane_currency_spend", "currency_id"));
    EXPECT_TRUE(IsOfKind<std::int64_t>("orvane_currency_spend", "remaining_currency"));

    // The purchase brings 7 gems and 2 ore. Ore is no currency and is left out, and the 2 gems
    // gained above do not show either, since they came from no purchase.
    Services::PurchaseResult bought;
    bought.GoodsPackUnpackingResult.NewItems = {ItemOf("gems", 7), ItemOf("ore", 2)};
    purchases->OnPurchaseCompleted.Emit(bought);
    EXPECT_THAT(analytics->Of("orvane_currency_received"),
                ElementsAre(AllOf(HasSubstr("currency_id=" + std::to_string(ItemIdOf("gems").Value)),
                                  HasSubstr("currency_value=7 source=Shop"))));
    EXPECT_TRUE(IsOfKind<std::int32_t>("orvane_currency_received", "currency_id"));
    EXPECT_TRUE(IsOfKind<std::int64_t>("orvane_currency_received", "currency_value"));
}

// The player's death is told with its cause, once the player's unit is known at all.
TEST_F(LifeCycleAnalytics, ADeathSaysWhetherHealthRanOut) {
    Spawn<PlayerDeathAnalyticsController>(game);
    // The unit states are in the store but hold no unit yet, so the cause could not be told and
    // the death goes unreported.
    game->Define(MakeRef<Battle::Dead>());
    EXPECT_THAT(analytics->Of("orvane_location_0"), IsEmpty()) << "a player with no unit";

    const auto units = store->Get<Battle::UnitStates>();
    // Changes the unit in place. The lookup's revision is raised and copied to the unit, so that a
    // reader comparing revisions sees the unit as changed, and the event then tells the store's
    // listeners.
    const auto setHealth = [&](const Relay::NetworkObjectId& id, float health) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        unit.HealthState.CurrentHealth = health;
        unit.Revision = ++units->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    };
    // The unit is kept under the empty object id, which serves as the player's here. Health 0
    // gives the cause "health", and the 12 set below gives "unknown". Between the two, Dead is
    // taken away and defined again, so that each is a new death.
    setHealth(Relay::NetworkObjectId(), 0);
    game->Undefine(game->Cast<Battle::Dead>());
    game->Define(MakeRef<Battle::Dead>());
    setHealth(Relay::NetworkObjectId(), 12);
    game->Undefine(game->Cast<Battle::Dead>());
    game->Define(MakeRef<Battle::Dead>());
    EXPECT_THAT(analytics->Of("orvane_location_0"),
                ElementsAre(AllOf(HasSubstr("event_id=died"), HasSubstr("death_cause=health game_in_group=0")),
                            HasSubstr("death_cause=unknown")));
}

// The first round has no battle ticket, so the player counts as alone and neither the fall nor the
// raising is reported.
TEST_F(LifeCycleAnalytics, AKnockdownCountsTheFirstAttemptToRaiseOnlyInABattleWithOthers) {
    Spawn<PlayerKnockdownAnalyticsController>(game);
    game->Define(MakeRef<Battle::Knockdown>());
    game->Send(Battle::ResurrectInteractionStart{});
    game->Send(Battle::Resurrect{});
    EXPECT_THAT(analytics->Of("orvane_knockdown"), IsEmpty()) << "alone";

    game->Undefine(game->Cast<Battle::Knockdown>());
    // The ticket of a shared battle must be there when the knockdown arrives. The second start of
    // raising and the second resurrection then add nothing: five signals end as three events.
    game->Define(Model::BattleTicket{.IsLocalSolo = false});
    game->Define(MakeRef<Battle::Knockdown>());
    game->Send(Battle::ResurrectInteractionStart{});
    game->Send(Battle::ResurrectInteractionStart{});
    game->Send(Battle::Resurrect{});
    game->Send(Battle::Resurrect{});
    EXPECT_THAT(analytics->Of("orvane_knockdown"),
                ElementsAre(HasSubstr("event_id=transition_to_state"), HasSubstr("event_id=attempt_to_raise"),
                            HasSubstr("event_id=successful_reviving")));
}

} // namespace
} // namespace Orvane::Client::LifeCycle::Analytics
