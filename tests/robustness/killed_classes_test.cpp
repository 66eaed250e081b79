#include <iostream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/multiclass/client_multiclass_service.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/class_level/class_stat_events.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_rank/class_rank_upgrade_service_interface.h"
#include "model/class_rank/class_token_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/notification_state.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/target_item.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"
#include "support/backend/backend_classes.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"
#include "ui/notifications/loading_notification.h"

// A class's rank is raised by the client itself, which spends the tomes that it gives as tokens or donates on the rank
// screen and stores the experience they bring; its stats are raised by the client and reset by the backend, for gold;
// a closed class is opened by the client, and the multiclass's quest skipped and the multiclass made by the backend,
// for gems. Killed at random moments in the middle of that, the player must hold exactly what the tomes' experience and
// the prices of the resets, skips and multiclasses left, and a class opened holds its start skills once.
namespace Orvane::Robustness {
namespace {

using Testing::Holdings;
namespace Child = Testing::SignedInChild;
namespace ClientProcessChild = Testing::ClientProcessChild;

// What a tome brings as a token below the class's third rank, where no modifier of the sample game halves it. The
// child uses tomes only below that rank, and every start takes the class back to its first.
constexpr std::int64_t TomeExperience = 60;
constexpr int RankOfTheTomes = 3;
// What the test gives whenever the player has fewer than the most that one start uses on the way to the third rank:
// a token (2), a donation (3) and a token (2), or a donation (3) and a token (4).
constexpr std::int64_t TomesGiven = 10;
constexpr std::int64_t LeastTomes = 7;
constexpr std::int64_t GoldGiven = 5000;
constexpr std::int64_t GemsGiven = 500;
// The tomes of one donation, picked as a stack of three: worth more than the next rank asks for, so that its experience
// tells it from a token's, which spends only the tomes that the rank needs.
constexpr std::uint32_t TomesDonated = 3;

Core::ItemId Tome() {
    return Core::IdOf<Core::ItemId>("tome");
}

Core::ItemId Gold() {
    return Core::IdOf<Core::ItemId>("gold");
}

Core::ItemId Gems() {
    return Core::IdOf<Core::ItemId>("gems");
}

// The class that the client opens, and the multiclass it makes, as the sample game has them.
Core::ClassId Lamplighter() {
    return Core::IdOf<Core::ClassId>("lamplighter");
}

Core::ClassId Spellblade() {
    return Core::IdOf<Core::ClassId>("spellblade");
}

std::string DescribeHoldings(const Holdings& holdings) {
    const auto count = [&](Core::ItemId id) { return holdings.contains(id) ? holdings.at(id) : 0; };
    return fmt::format("tomes {0} gold {1} gems {2}", count(Tome()), count(Gold()), count(Gems()));
}

struct KilledWhileRaisingClasses : Testing::SignedInKillTest {
    KilledWhileRaisingClasses() { backend.Get<Testing::BackendClasses>(); }

    // The experience that the current class holds by its rank and towards the next, counted from its first rank.
    std::int64_t Worth(Core::UserId user) {
        const State::PlayerClassState& classes = *meta().Get<State::PlayerClassState>(user);
        const Core::ClassId classId = classes.CurrentClassId;
        const Rules::ClassEntry& entry = rules().Get<Rules::ClassConfigRegistry>()->Get(classId);
        std::int64_t worth =
            Rules::ClassUtils::GetClassRankExperience(*meta().Get<State::PlayerClassProgressState>(user), classId);
        for (int rank = 2; rank <= Rules::ClassUtils::GetClassRank(classes, classId); ++rank) {
            worth += Rules::ClassUtils::TryGetClassRankConfig(entry, rank)->RequiredExperienceCount;
        }
        return worth;
    }

    // The current class back at its first rank with no experience, so that every tome the next start uses is worth
    // the same.
    void BackToTheFirstRank(Core::UserId user) {
        const State::PlayerClassState& classes = *meta().Get<State::PlayerClassState>(user);
        const Core::ClassId classId = classes.CurrentClassId;
        const int rank = Rules::ClassUtils::GetClassRank(classes, classId);
        const int experience =
            Rules::ClassUtils::GetClassRankExperience(*meta().Get<State::PlayerClassProgressState>(user), classId);
        meta().Change(
            user, {State::PlayerClassRankChangedEvent{.ClassId = classId, .LevelDelta = 1 - rank},
                   State::PlayerClassRankExperienceChangedEvent{.ClassId = classId, .ExperienceDelta = -experience}});
    }

    // The lamplighter closed again and the multiclass unmade, with its quest not done and its two classes of the level
    // it asks for, so that every start can open the one and make the other. Done while no client runs, but before the
    // first start, which has nothing to undo: the client writes its quests as it starts, and a change of the backend
    // meanwhile would refuse that write.
    void BeforeTheOpenings(Core::UserId user) {
        State::PlayerClassState& classes = *meta().Get<State::PlayerClassState>(user);
        for (const Core::ClassId classId : {Lamplighter(), Spellblade()}) {
            classes.ClassLevels.Remove(classId);
            classes.ClassRanks.Remove(classId);
            classes.ClassToSelectedSkills.Remove(classId);
        }
        const Rules::MulticlassEntry& multiclass = rules().Get<Rules::MulticlassRegistry>()->GetSingleton();
        const Rules::ClassMulticlassPairEntry& pair =
            rules().Get<Rules::ClassMulticlassPairRegistry>()->Get(Spellblade());
        StoreEvents events;
        for (const Core::ClassId classId : {pair.ClassReference1, pair.ClassReference2}) {
            events.emplace_back(State::PlayerClassOpenedEvent{.ClassId = classId});
            events.emplace_back(State::PlayerClassLevelChangedEvent{
                .ClassId = classId,
                .LevelDelta =
                    std::max(0, multiclass.MinClassLevel - Rules::ClassUtils::GetClassLevel(classes, classId))});
        }
        for (const Rules::MulticlassRestriction& restriction : multiclass.QuestsRestrictions) {
            if (meta().Get<State::QuestsState>(user)->Quests.GetOrDefault(restriction.QuestId).IsCompleted) {
                events.emplace_back(State::QuestRemovedEvent{.QuestId = restriction.QuestId});
            }
        }
        meta().Change(user, events);
    }

    // A class that the client opened holds its start skills in its slots, each once.
    void ExpectTheStartSkillsOnce(Core::UserId user, const std::string& scene) {
        const State::PlayerClassState& classes = *meta().Get<State::PlayerClassState>(user);
        if (!Rules::ClassUtils::IsClassOpened(classes, Lamplighter())) {
            return;
        }
        ++opened;
        const Rules::ClassUtils::SkillList& start =
            rules().Get<Rules::ClassConfigRegistry>()->Get(Lamplighter()).StartSkills;
        const std::vector<Core::SkillId> expected(
            start.begin(), start.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(start.size()), 3));
        EXPECT_EQ(classes.ClassToSelectedSkills.GetOrDefault(Lamplighter()), expected)
            << "the opened class does not hold its start skills once, in " << scene;
    }

    // Tomes, gold and gems when the player runs low, as a goods pack would give them, counted as given.
    void Supply(Core::UserId user, Holdings& given) {
        const Holdings held = Testing::HoldingsOf(meta(), user);
        if (!held.contains(Tome()) || held.at(Tome()) < LeastTomes) {
            Testing::BackendOperation supplies(rules(), user);
            Rules::RouteToInventoryOrStorage(
                supplies.Items(), {State::Item{.Id = Tome(), .Count = static_cast<std::uint32_t>(TomesGiven)}}, 0, "",
                "");
            supplies.Commit();
            given[Tome()] += TomesGiven;
        }
        if (!held.contains(Gold()) || held.at(Gold()) < GoldGiven / 2) {
            meta().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gold(), .Delta = GoldGiven}});
            given[Gold()] += GoldGiven;
        }
        if (!held.contains(Gems()) || held.at(Gems()) < GemsGiven / 2) {
            meta().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gems(), .Delta = GemsGiven}});
            given[Gems()] += GemsGiven;
        }
    }

    int opened = 0;
};

// Killed at random moments while it uses tomes on its class, raises a stat and has the backend reset its stats, again
// and again: after each kill the tomes that are gone are exactly those whose experience the class holds, and the gold
// that is gone is exactly what the backend's resets charged. Every start finds what the backend holds.
TEST_F(KilledWhileRaisingClasses, ChangesTomesAndGoldOnlyByTheExperienceAndTheResetsTheyBought) {
    auto& classes = backend.Get<Testing::BackendClasses>();
    Holdings given;
    std::int64_t earned = 0;
    std::int64_t worthAtTheStart = 0;
    Testing::KillRounds rounds{.Child = "classes",
                               .Test = "KilledClassesChild.DISABLED_RaisesAndResetsAgainAndAgain",
                               .Folder = device / "classes",
                               .Working = "raising"};
    rounds.Started = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            given = Testing::HoldingsOf(meta(), round.User);
        }
        EXPECT_EQ(round.Said("found"), DescribeHoldings(Testing::HoldingsOf(meta(), round.User)))
            << "the start did not find what the backend holds";
        Supply(round.User, given);
        BackToTheFirstRank(round.User);
        if (round.IsFirst()) {
            BeforeTheOpenings(round.User);
        }
        worthAtTheStart = Worth(round.User);
        return true;
    };
    rounds.Killed = [&](const Testing::KillRound& round) {
        earned += Worth(round.User) - worthAtTheStart;
        worthAtTheStart = Worth(round.User);
        ASSERT_EQ(earned % TomeExperience, 0) << "the class holds experience that no whole tome brought";
        Holdings expected = given;
        expected[Tome()] -= earned / TomeExperience;
        for (const auto& [currency, count] : classes.Charged) {
            expected[currency] -= count;
        }
        Testing::Add(expected, rules().Granted);
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        const Holdings held = Testing::HoldingsOf(meta(), round.User);
        EXPECT_EQ(held, expected) << "something was lost, doubled, or given unearned, in "
                                  << round.Said("scene").value_or("") << ": " << DescribeHoldings(held) << " held, "
                                  << DescribeHoldings(expected) << " expected after " << classes.Resets << " resets, "
                                  << classes.Skips << " skips and " << classes.Multiclasses << " multiclasses";
        ExpectTheStartSkillsOnce(round.User, round.Said("scene").value_or(""));
        BeforeTheOpenings(round.User);
    };
    const auto donated = [&] {
        return std::ranges::count_if(meta().Stored, [](const StoreEvent& event) {
            const auto* stored = EventView(event).As<State::PlayerClassRankExperienceChangedEvent>();
            return stored && stored->ExperienceDelta == TomeExperience * TomesDonated;
        });
    };
    // Every kind of work that the checks below ask for, in this start or those before.
    rounds.Enough = [&](const Testing::KillRound& round) {
        const std::int64_t tomes = (earned + Worth(round.User) - worthAtTheStart) / TomeExperience;
        const auto donations = donated();
        const bool isOpened = opened > 0 || Rules::ClassUtils::IsClassOpened(
                                                *meta().Get<State::PlayerClassState>(round.User), Lamplighter());
        return donations > 0 && tomes > donations * static_cast<std::int64_t>(TomesDonated) && classes.Resets > 0 &&
               classes.Skips > 0 && classes.Multiclasses > 0 && isOpened;
    };
    KillAgainAndAgain("class kill moments", rounds);
    EXPECT_GT(earned, 0) << "no tome was used";
    EXPECT_GT(classes.Resets, 0) << "the stats were never reset";
    const auto donations = donated();
    EXPECT_GT(donations, 0) << "no tome was donated on the rank screen";
    EXPECT_GT(earned / TomeExperience, donations * static_cast<std::int64_t>(TomesDonated)) << "no tome was a token";
    EXPECT_GT(classes.Skips, 0) << "the multiclass's quest was never skipped";
    EXPECT_GT(classes.Multiclasses, 0) << "the multiclass was never made";
    EXPECT_GT(opened, 0) << "the closed class was never opened";
    std::cout << earned / TomeExperience << " tomes used, " << donations << " donations, " << classes.Resets
              << " resets, " << classes.Skips << " skips, " << classes.Multiclasses << " multiclasses and " << opened
              << " openings\n";
}

// Run by the test above in a process of its own: signs in on the shared device, takes a class on the first start, says
// what it found, and then, until it is killed: uses tomes as a token on its class and donates three on the rank screen,
// in turns, while the class is below its third rank, raises its vitality by a level and has its stats reset, opens the
// lamplighter as its details' unlock button does, and skips the multiclass's quest and makes the multiclass.
TEST(KilledClassesChild, DISABLED_RaisesAndResetsAgainAndAgain) {
    using Raiser = Child::Child;
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Raiser raiser;
    Child::StartAtHome(raiser);
    const Ref<IStore> store = Raiser::Store();
    const Ref<Rules::IPlayerItems> items = Raiser::Find<Rules::IPlayerItems>();
    const auto held = [&] { return Testing::HoldingsOf(*Raiser::Find<IClientSideStore>()); };
    Child::SayWhoSignedIn();
    ClientProcessChild::Reached("found " + DescribeHoldings(held()));
    ClientProcessChild::Reached("scene " + Scenes::Active().Name());
    Testing::KillRoundChild::WaitForTheGoAhead();
    Raiser::StepWithBackendUntil([&] {
        const Holdings now = held();
        return now.contains(Tome()) && now.at(Tome()) >= LeastTomes && now.contains(Gold()) &&
               Rules::ClassUtils::GetCurrentClassRank(*store->Get<State::PlayerClassState>()) == 1;
    });
    // Each start meets both a token and a donation on the way to the third rank, since neither raises the class past
    // it at once; the starts take turns at which comes first, the first start with a token, so that the kills fall
    // after either.
    const Path startsFile = ClientProcessChild::Folder() / "starts";
    const std::optional<std::string> startsBefore = File::TryRead(startsFile);
    const int starts = startsBefore ? std::stoi(*startsBefore) : 0;
    File::Write(startsFile, std::to_string(starts + 1));
    ClientProcessChild::Reached("raising");
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<Model::IClassRankUpgradeService> donations = Raiser::Find<Model::IClassRankUpgradeService>();
    const Ref<Client::Multiclass::ClientMulticlassService> multiclasses =
        Raiser::Find<Client::Multiclass::ClientMulticlassService>();
    const Ref<Rules::ClassConfigRegistry> classes = Raiser::Find<Rules::ClassConfigRegistry>();
    const Rules::ClassMulticlassPairEntry& pair = Raiser::Find<Rules::ClassMulticlassPairRegistry>()->Get(Spellblade());
    const auto await = [](const auto& task) {
        Raiser::StepWithBackendUntil([&] { return task.IsCompleted(); });
        return task.Result();
    };
    const auto frames = [](int count) {
        int stepped = 0;
        Raiser::StepWithBackendUntil([&] { return ++stepped > count; });
    };
    // A tome as a token and a donation take turns.
    for (bool asToken = starts % 2 == 0;; asToken = !asToken) {
        const Core::ClassId classId = store->Get<State::PlayerClassState>()->CurrentClassId;
        if (Rules::ClassUtils::GetCurrentClassRank(*store->Get<State::PlayerClassState>()) < RankOfTheTomes) {
            if (!asToken) {
                // As the rank screen picks a stack: the amount window asks, and gives back a stack of the chosen count.
                store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = classId},
                                Model::ActiveNotificationChangedEvent{
                                    .ActiveNotification = Rules::NotificationType::ClassRankUpgradeSelection});
                donations->SelectFuseItem(Rules::TargetItem::Stack(State::Item{.Id = Tome(), .Count = TomesDonated}));
                store->Dispatch(
                    Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
                donations->UpgradeClassRank();
            } else if (const Rules::PlayerItemIndex* tomes = Rules::TryFindItem(*items, Tome());
                       tomes && !tomes->References.empty()) {
                group->Send(Model::ClassTokenUsedEvent::WithValues(tomes->References.front()));
            }
        }
        group->Send(Model::ApplyClassStatUpgradeRequest{
            .ClassId = classId, .StatToAddedLevel = {{Rules::StatRegistryUtility::VitStatId, 1}}});
        frames(2);
        group->Send(Model::ResetClassStatsRequest{.ClassId = classId});
        Raiser::StepWithBackendUntil([&] { return !UI::LoadingNotificationScope::IsActive(store); });
        frames(2);
        if (!Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), Lamplighter())) {
            Rules::ClassUtils::OpenPlayerClass(*store, Lamplighter(), *classes);
            frames(2);
        }
        if (!Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), Spellblade())) {
            await(multiclasses->SkipQuestAsync());
            await(multiclasses->CreateAsync({pair.ClassReference1, pair.ClassReference2}));
            frames(2);
        }
    }
}

} // namespace
} // namespace Orvane::Robustness
