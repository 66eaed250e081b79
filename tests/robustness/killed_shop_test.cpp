#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/lootboxes/client_lootbox_service.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/goods_packs/gift_received.h"
#include "services/meta_store/event_queue.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "services/wheel_of_fortune/wheel_of_fortune_services.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// Purchases and openings are made by the backend, so their kills need a client signed in to a backend: a client of a
// process of its own, on a backend of this one.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace Child = Testing::SignedInChild;
namespace ClientProcessChild = Testing::ClientProcessChild;

// What the sample game charges, in gems, as its shop and its lootboxes are configured.
constexpr std::int64_t PursePrice = 5;
constexpr std::int64_t ReliquaryPrice = 10;
// What the test gives whenever the player runs low, so that every start has a few seconds of spending.
constexpr std::int64_t GemsGiven = 400;
// What the wardens' welcome holds of what a player owns: its potions each time, its gems the first time only.
constexpr std::int64_t GiftPotions = 3;
constexpr std::int64_t GiftGems = 20;

Core::ItemId Gems() {
    return Core::IdOf<Core::ItemId>("gems");
}

Core::ItemId Potions() {
    return Core::IdOf<Core::ItemId>("health_potion");
}

int SaidCount(const Testing::KillRound& round, std::string_view key) {
    const std::optional<std::string> said = round.Said(key);
    return said ? std::stoi(*said) : 0;
}

std::string DescribeCurrency(const State::CurrencyState& currency) {
    return fmt::format("gems {0} gold {1}", currency.Currency.GetOrDefault(Gems()),
                       currency.Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gold")));
}

struct KilledWhileShopping : Testing::SignedInKillTest {
    KilledWhileShopping() { backend.Get<Testing::BackendShop>(); }
};

// Killed at random moments while it buys purses of gold, opens reliquaries, turns the wheel and is given the wardens'
// welcome, one after the other: after each kill the player holds exactly what the start held, and what was given, plus
// what the backend's answers granted, less the prices of the purchases and openings it answered (a turn of the wheel is
// paid by an ad), plus whole gifts: each one's potions, and its gems once. The backend holds every gift that the
// client saw stored, and none that it did not begin. The gift's doubled experience and its experience are the
// player's once: once stored, they never move again. Every start finds what the backend holds.
TEST_F(KilledWhileShopping, ChangesItemsAndCurrencyOnlyByWhatTheRulesGrantAndCharge) {
    auto& shop = backend.Get<Testing::BackendShop>();
    Holdings given;
    std::string afterKill;
    // Gifts begun and gifts seen stored by the client, over every start so far.
    int giftsBegun = 0;
    int giftsStored = 0;
    // What the first gift stored of the class's experience and of its doubled experience's end.
    std::optional<std::pair<int, int>> startProgress;
    std::optional<std::pair<int, int>> giftedProgress;
    std::optional<DateTime> giftedEnd;
    Testing::KillRounds rounds{.Child = "shop",
                               .Test = "KilledShopChild.DISABLED_BuysAndOpensAgainAndAgain",
                               .Folder = device / "shop",
                               .Working = "spending"};
    rounds.Started = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            given = Testing::HoldingsOf(meta(), round.User);
        }
        EXPECT_EQ(round.Said("found"), DescribeCurrency(*meta().Get<State::CurrencyState>(round.User)))
            << "the start did not find what the backend holds; purchases " << shop.Purchases << " openings "
            << shop.Openings << " spins " << shop.Spins << " after the kill " << afterKill;
        if (Testing::HoldingsOf(meta(), round.User)[Gems()] < GemsGiven / 2) {
            meta().Change(round.User, {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = GemsGiven}});
            given[Gems()] += GemsGiven;
        }
        return true;
    };
    rounds.Killed = [&](const Testing::KillRound& round) {
        Holdings expected = given;
        expected[Gems()] -= PursePrice * shop.Purchases + ReliquaryPrice * shop.Openings;
        Testing::Add(expected, rules().Granted);
        giftsBegun += SaidCount(round, "gifting");
        giftsStored += SaidCount(round, "gifted");
        // The gifts that the backend holds, told by their potions; each must have come whole.
        const Holdings held = Testing::HoldingsOf(meta(), round.User);
        const auto potions = [](const Holdings& holdings) {
            const auto found = holdings.find(Potions());
            return found == holdings.end() ? std::int64_t{0} : found->second;
        };
        const std::int64_t gifts = (potions(held) - potions(expected)) / GiftPotions;
        Testing::Add(expected, {{Potions(), GiftPotions * gifts}, {Gems(), gifts > 0 ? GiftGems : 0}});
        afterKill = fmt::format("{0} with purchases {1} openings {2} spins {3} gifts {4}",
                                DescribeCurrency(*meta().Get<State::CurrencyState>(round.User)), shop.Purchases,
                                shop.Openings, shop.Spins, gifts);
        EXPECT_EQ(held, expected) << "something was lost, doubled, or given unearned, or a gift came in part, in "
                                  << round.Said("scene").value_or("");
        EXPECT_GE(gifts, giftsStored) << "a gift that the client saw stored is not on the backend";
        const Ref<State::PlayerClassState> classes = meta().Get<State::PlayerClassState>(round.User);
        const Core::ClassId current = classes->CurrentClassId;
        const std::pair<int, int> progress{
            classes->ClassLevels.GetOrDefault(current),
            meta().Get<State::PlayerClassProgressState>(round.User)->ClassLevelExperiences.GetOrDefault(current)};
        startProgress = startProgress.value_or(progress);
        if (progress != *startProgress) {
            giftedProgress = giftedProgress.value_or(progress);
            EXPECT_EQ(progress, *giftedProgress) << "a gift given again gave its experience again";
        }
        if (classes->ExperiencePremiumEndTime != DateTime{}) {
            giftedEnd = giftedEnd.value_or(classes->ExperiencePremiumEndTime);
            EXPECT_EQ(classes->ExperiencePremiumEndTime, *giftedEnd)
                << "a gift given again doubled experience for longer";
        }
        EXPECT_LE(gifts, giftsBegun) << "the backend holds more gifts than the client was given";
    };
    // Something bought, the wheel turned and a gift seen stored, in this start or those before.
    rounds.Enough = [&](const Testing::KillRound& round) {
        return shop.Purchases + shop.Openings > 0 && shop.Spins > 0 && giftsStored + SaidCount(round, "gifted") > 0;
    };
    KillAgainAndAgain("shop kill moments", rounds);
    EXPECT_GT(shop.Purchases + shop.Openings, 0) << "nothing was bought";
    EXPECT_GT(shop.Spins, 0) << "the wheel was never turned";
    EXPECT_GT(giftsStored, 0) << "no gift was ever stored";
    std::cout << shop.Purchases << " purses bought, " << shop.Openings << " reliquaries opened, " << shop.Spins
              << " turns of the wheel and " << giftsStored << " to " << giftsBegun << " gifts\n";
}

// Run by the test above in a process of its own: signs in on the shared device, takes a class on the first start, says
// what it found, waits for gems and then buys a purse of gold, opens a reliquary, turns the wheel and is given the
// wardens' welcome, again and again, until it is killed. It counts the gifts that it begins and those it has seen
// reach the backend.
TEST(KilledShopChild, DISABLED_BuysAndOpensAgainAndAgain) {
    using Shopper = Child::Child;
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Shopper shopper;
    Child::StartAtHome(shopper);
    const Ref<IStore> store = Shopper::Store();
    Child::SayWhoSignedIn();
    ClientProcessChild::Reached("found " + DescribeCurrency(*store->Get<State::CurrencyState>()));
    ClientProcessChild::Reached("scene " + Scenes::Active().Name());
    Testing::KillRoundChild::WaitForTheGoAhead();
    Shopper::StepWithBackendUntil([&] {
        return store->Get<State::CurrencyState>()->Currency.GetOrDefault(Gems()) >= PursePrice + ReliquaryPrice;
    });
    ClientProcessChild::Reached("spending");
    const Core::ShopOfferConfigId purse = Core::IdOf<Core::ShopOfferConfigId>("gold_purse");
    const Core::LootBoxId reliquary = Core::IdOf<Core::LootBoxId>("reliquary");
    const Core::LootBoxId wheel = Core::IdOf<Core::LootBoxId>("fortune_wheel");
    const Core::GoodsPackConfigId welcome = Core::IdOf<Core::GoodsPackConfigId>("tutorial_gift");
    const auto allSent = [] {
        const Ref<Services::MetaStoreEventSourcingMiddleware> queue =
            Shopper::Find<Services::MetaStoreEventSourcingMiddleware>();
        return queue->EventsSent() == queue->EventsQueued();
    };
    for (int gifts = 1;; ++gifts) {
        const Task<bool> purchase = Shopper::Find<Services::IShopPurchaseService>()->PurchaseAsync(purse);
        Shopper::StepWithBackendUntil([&] { return purchase.IsCompleted(); });
        const Task<Rules::LootBoxOpenResult> opening =
            Shopper::Find<Orvane::Client::Lootboxes::ClientLootBoxService>()->OpenLootBoxAsync(reliquary, 1, 0, "");
        Shopper::StepWithBackendUntil([&] { return opening.IsCompleted(); });
        const Task<Rules::LootBoxOpenResult> spin =
            Shopper::Find<Services::ClientWheelOfFortuneService>()->GetRewardsAsync(wheel, 0, "");
        Shopper::StepWithBackendUntil([&] { return spin.IsCompleted(); });
        ClientProcessChild::Reached(fmt::format("gifting {0}", gifts));
        StaticGroup::Instance()->Send(Model::GiftReceived::WithId(welcome));
        Shopper::StepFrames(1);
        Shopper::StepWithBackendUntil(allSent);
        ClientProcessChild::Reached(fmt::format("gifted {0}", gifts));
    }
}

} // namespace
} // namespace Orvane::Robustness
