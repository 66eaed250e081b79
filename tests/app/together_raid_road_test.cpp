#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/together_road.h"
#include "battle/core/match/stage_switch_state.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/match_flow/party_next_stage_notification.h"
#include "client/match_flow/stage_switch.h"
#include "client/party/custom_party_members_state.h"
#include "client/start/content_start_activators.h"
#include "core/container/static_group.h"
#include "model/match/stage_requests.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_states.h"
#include "model/screens/screen_state.h"
#include "platform/base/file.h"
#include "platform/input/key.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/inventory/currency_state.h"
#include "support/backend/backend_group_search.h"
#include "support/backend/backend_meta_store.h"
#include "support/canvas/player.h"
#include "support/robustness/client_processes.h"

// Two players who are in no party go into the raid of Ember Crypt from its panel on the map: the raid's group search
// seats them in one room, and there each shows the other in the party panel as if they were of one party, until one
// leaves. In a raid whose room computes its stages, one asks to go on into the depths, both see the vote, the other
// says yes, and the room takes them both down.

// Each test of this file is a CTest entry of its own; each takes the room of 3 jobs, for its two clients and itself.

namespace Orvane::App {
namespace {

using Testing::ClientProcess;
using Testing::Player::FindText;
using namespace Together;
namespace ClientProcessChild = Testing::ClientProcessChild;

constexpr std::string_view FirstRaider = "Godric";
constexpr std::string_view SecondRaider = "Hereward";

struct RaidClient : TogetherClient {
    static const Client::Party::CustomPartyMemberState* MemberState(Core::UserId user) {
        const Ref<Client::Party::CustomPartyMembersState> members =
            Store()->Get<Client::Party::CustomPartyMembersState>();
        return members ? members->MemberStates.Find(user) : nullptr;
    }

    // The party's column, or, while the location's task shows, its row beside the task, unfolded to list the members as
    // a player unfolds it.
    static bool PanelShown() {
        if (ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView")) {
            return true;
        }
        if (!ShownOnTheStaticCanvas("PartyMembers/TaskPartyPanel/PanelView")) {
            return false;
        }
        if (ShownOnTheStaticCanvas("PartyMembers/TaskPartyPanel/PanelView/Unfolded/Members")) {
            return true;
        }
        static int sinceTheLastTap = 0;
        if (++sinceTheLastTap > 30) {
            sinceTheLastTap = 0;
            Testing::Player::Tap(*Client::StaticUIActivator::CanvasInstance()->FindChild(
                "PartyMembers/TaskPartyPanel/PanelView/Row/Fold"));
        }
        return false;
    }

    // From the camp by the map into the crypt's raid, which the search enters once the other searches too.
    static void GoIntoTheRaid() {
        GoFromTheCampToTheMap("together_raid");
        OpenThePanelOf("ember_crypt");
        TapEnter();
        ClientProcessChild::Reached("searching");
        StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt"; },
                          "the crypt's raid, which the search enters once the other searches too");
        WaitForTheLocation();
        ClientProcessChild::Reached("in the raid");
    }

    // Until the other, met in the raid, shows in the party panel as a member, though neither is in a party: the row
    // fills as the member's states come from the backend and the room, however slowly.
    static void SeeTheOtherAsOfTheParty(Core::UserId other, std::string_view name) {
        StepUntilTheOther(
            [&] {
                const Client::Party::CustomPartyMemberState* member = MemberState(other);
                return member && member->LocationState.LocationId == Crypt && member->HealthState.CurrentHealth > 0 &&
                       PanelShown() && FindText(name);
            },
            fmt::format("{0} in the party panel, in the crypt and with health", name));
        const Ref<Model::CustomPartyState> party = Store()->Get<Model::CustomPartyState>();
        EXPECT_FALSE(party && Model::HasMembers(*party)) << "a raid's search made a party";
        const Ref<Model::BattlePartyState> met = Store()->Get<Model::BattlePartyState>();
        ASSERT_TRUE(met && met->Members.size() == 1);
        const Client::Party::CustomPartyMemberState& member = *MemberState(other);
        EXPECT_EQ(member.Name, name);
        EXPECT_EQ(member.LocationState.LocationId, Crypt);
        EXPECT_FALSE(member.LocationState.OnGlobalMap);
        EXPECT_EQ(member.ObjectId, *met->Members.begin());
        EXPECT_GT(member.HealthState.CurrentHealth, 0);
        EXPECT_EQ(Store()->Get<Client::Party::CustomPartyMembersState>()->MemberStates.size(), 1u);
        EXPECT_FALSE(ShownOnTheStaticCanvas("PartyMembers/PartyPanel/PanelView/Buttons/Leave") ||
                     ShownOnTheStaticCanvas("PartyMembers/TaskPartyPanel/PanelView/Unfolded/Leave"))
            << "there is no party to leave";
        Look(fmt::format("together_raid_party_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("sees the other as of the party");
    }

    // The other player, as the backend's seats name them: the one user of the battle's party.
    static Core::UserId TheOther() {
        Core::UserId other;
        StepUntilTheOther(
            [&] {
                const Ref<Model::BattlePartyState> met = Store()->Get<Model::BattlePartyState>();
                Battle::UnitState unit;
                if (!met || met->Members.empty() ||
                    !Store()->Get<Battle::UnitStates>()->TryGetValue(*met->Members.begin(), unit)) {
                    return false;
                }
                other = unit.UserId;
                return other != Core::UserId();
            },
            "the other player's unit in the battle's party");
        return other;
    }
};

// The first: goes into the raid, sees the second as of the party, and leaves for the map.
TEST_F(RaidClient, DISABLED_FirstRaider) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(FirstRaider));
    ASSERT_NO_FATAL_FAILURE(GoIntoTheRaid());
    ASSERT_NO_FATAL_FAILURE(SeeTheOtherAsOfTheParty(TheOther(), SecondRaider));
    WaitForTheGo("seen");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    ClientProcessChild::Reached("left");
}

// The second: goes into the raid, sees the first as of the party, and sees the first go.
TEST_F(RaidClient, DISABLED_SecondRaider) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(SecondRaider));
    WaitForTheGo("first searching");
    ASSERT_NO_FATAL_FAILURE(GoIntoTheRaid());
    const Core::UserId first = TheOther();
    ASSERT_NO_FATAL_FAILURE(SeeTheOtherAsOfTheParty(first, FirstRaider));
    StepUntilTheOther([&] { return !MemberState(first); }, "the first to leave the party panel");
    StepFrames(3);
    EXPECT_FALSE(PanelShown()) << "the party panel still shows who left";
    EXPECT_TRUE(Store()->Get<Model::BattlePartyState>()->Members.empty());
    Look("together_raid_left");
    ClientProcessChild::Reached("saw the other go");
}

constexpr std::string_view FirstVoter = "Leofric";
constexpr std::string_view SecondVoter = "Wulfstan";
inline const Core::LocationId Depths = Core::IdOf<Core::LocationId>("ember_crypt_depths");

// The two of a raid whose room computes its stages, who vote on the way down.
struct VoteClient : RaidClient {
    static Handle<Client::MatchFlow::PartyNextStageNotificationRootUIComponent> Vote() {
        return Scenes::FindComponent<Client::MatchFlow::PartyNextStageNotificationRootUIComponent>();
    }
    static bool VoteShown() {
        const auto vote = Vote();
        return vote && vote->Owner().FindChild("View")->IsActiveInHierarchy();
    }
    static bool Shown(std::string_view path) {
        const Handle<SceneObject> part = Vote()->Owner().FindChild(path);
        return part && part->IsActiveInHierarchy();
    }

    static int SlotsShown() {
        const auto& slots = Vote()->Owner().FindChild("View/Panel/Party")->Children();
        return static_cast<int>(
            std::ranges::count_if(slots, [](const Ref<SceneObject>& slot) { return slot->IsActiveInHierarchy(); }));
    }

    // Until the vote shows with both players' slots, the asker's yes and the time left: the room tells of the vote
    // and of its voters as it goes, however slowly either client runs.
    static void SeeTheVote(std::string_view asker) {
        StepUntilTheOther(
            [&] { return VoteShown() && SlotsShown() == 2 && FindText(asker) && Shown("View/Panel/Progress"); },
            fmt::format("the vote for the depths, with a slot for each voter, {0} named and the time left", asker));
        const Client::MatchFlow::NextStageSwitchState& vote = *Store()->Get<Client::MatchFlow::NextStageSwitchState>();
        EXPECT_EQ(vote.StageSwitchState.PlayerCount, 2);
        EXPECT_EQ(vote.StageSwitchState.TargetLocationId, static_cast<int>(Depths.Value));
        Look(fmt::format("together_raid_vote_{0}", ClientProcessChild::Name()));
    }

    // Until the room has taken the player down into the depths, and the player stands there.
    static void ArriveInTheDepths() {
        StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt_depths"; },
                          "the depths, which the room takes both down into once the vote is unanimous");
        WaitForTheLocation();
        EXPECT_FALSE(VoteShown()) << "the vote stays over the depths";
        Look(fmt::format("together_raid_depths_{0}", ClientProcessChild::Name()));
        ClientProcessChild::Reached("in the depths");
    }
};

// The first: once both are in the raid, asks to go on into the depths, waits for the other's yes and goes down.
TEST_F(VoteClient, DISABLED_FirstVoter) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(FirstVoter));
    ASSERT_NO_FATAL_FAILURE(GoIntoTheRaid());
    ASSERT_NO_FATAL_FAILURE(SeeTheOtherAsOfTheParty(TheOther(), SecondVoter));
    WaitForTheGo("seen");
    // The other is to see the vote come over its settings.
    WaitForTheGo("settings open");
    // As the way down at the altar asks when it is used.
    StaticGroup::Instance()->Send(Model::RequestGoToStage::WithValues(Depths));
    ASSERT_NO_FATAL_FAILURE(SeeTheVote(FirstVoter));
    EXPECT_FALSE(Shown("View/Panel/Buttons")) << "the asker is asked again";
    EXPECT_TRUE(Shown("View/Panel/Wait"));
    ClientProcessChild::Reached("asked");
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDepths());
}

// The second: with the settings open, sees the first's vote over them, and once the first has seen it too, says yes by
// its button there, closes them and goes down with the first.
TEST_F(VoteClient, DISABLED_SecondVoter) {
    ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(SecondVoter));
    WaitForTheGo("first searching");
    ASSERT_NO_FATAL_FAILURE(GoIntoTheRaid());
    ASSERT_NO_FATAL_FAILURE(SeeTheOtherAsOfTheParty(TheOther(), FirstVoter));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheSideMenu("Settings"));
    ClientProcessChild::Reached("settings open");
    ASSERT_NO_FATAL_FAILURE(SeeTheVote(FirstVoter));
    // The yes ends the vote, and the asker is to see it still going.
    WaitForTheGo("asked");
    ASSERT_TRUE(VoteShown()) << "the vote ended before the yes";
    ASSERT_TRUE(Shown("View/Panel/Buttons/Accept")) << "the vote offers no yes";
    EXPECT_FALSE(Store()->Get<Client::MatchFlow::NextStageSwitchState>()->HasAccepted);
    Testing::Player::Tap(*Vote()->Owner().FindChild("View/Panel/Buttons/Accept"));
    StepFrames(3);
    const Client::MatchFlow::NextStageSwitchState& voted = *Store()->Get<Client::MatchFlow::NextStageSwitchState>();
    EXPECT_TRUE(voted.HasAccepted);
    // Once the room has counted the yes, it takes the party down, and the descent may close the settings before the
    // road looks; until then only a tap that went through could have closed them.
    if (voted.StageSwitchState.Step == Battle::StageSwitchStep::GatheringVotes) {
        EXPECT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Settings)
            << "the tap on the vote's yes went through to the settings";
    }
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    ClientProcessChild::Reached("said yes");
    ASSERT_NO_FATAL_FAILURE(ArriveInTheDepths());
}

// What a client's log holds of the relay's objects gone wrong across the stages, whether or not its road went on: a
// field that could not be read, a change kept for a unit that never came, a part of the road used before it was there.
// A warning fails no client's test by itself.
void ExpectNoTroubleOfTheStagesIn(const ClientProcess& client) {
    std::istringstream log(client.Log());
    for (std::string line; std::getline(log, line);) {
        for (const std::string_view trouble :
             {"cannot be decoded", "could not find entity", "command buffer overflow", "is not set"}) {
            EXPECT_EQ(line.find(trouble), std::string::npos) << client.Name() << ": " << line;
        }
    }
}

struct TogetherRaidRoad : TogetherBackend {
    // Serves the two raiders until both have ended, and says whether they did in time. Once both have stopped, each is
    // seeded with the raid's fee and comes back; the second searches once the first does, and the first goes on once
    // each has seen the other as of the party. `between` runs in every round.
    bool ServeTheRaiders(ClientProcess& first, ClientProcess& second, const std::function<void()>& between = {}) {
        const Path folder = device / "clients";
        const std::array clients = {&first, &second};
        const auto go = [&](bool when, std::string_view step) {
            if (when && !File::Exists(GoMarker(folder, step))) {
                File::Write(GoMarker(folder, step), "");
            }
        };
        constexpr std::string_view seen = "sees the other as of the party";
        bool seeded = false;
        return Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
            if (between) {
                between();
            }
            go(first.HasReached("searching"), "first searching");
            go(first.HasReached(seen) && second.HasReached(seen), "seen");
            if (seeded || !first.HasReached("stopped") || !second.HasReached("stopped")) {
                return;
            }
            for (const ClientProcess* client : clients) {
                const Core::UserId user = UserOf(*client).value();
                Seed(user, {});
                // The raid's fee.
                backend.Get<Testing::BackendMetaStore>().Change(
                    user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 500}},
                    Testing::BackendMetaStore::Notice::Withheld);
                File::Write(SeededMarker(folder, client->Name()), "");
            }
            seeded = true;
        });
    }
};

TEST_F(TogetherRaidRoad, TwoInNoPartyMeetInTheCryptsRaidAsOneParty) {
    ClientProcess first(std::string(FirstRaider), "RaidClient.DISABLED_FirstRaider", backend, device / "clients");
    ClientProcess second(std::string(SecondRaider), "RaidClient.DISABLED_SecondRaider", backend, device / "clients");
    const auto& tickets = backend.Get<Testing::BackendGroupSearch>().Tickets;
    EXPECT_TRUE(ServeTheRaiders(first, second)) << "the clients did not end in time";
    for (ClientProcess* client : {&first, &second}) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("sees the other as of the party")) << client->Name();
    }
    EXPECT_TRUE(first.HasReached("left"));
    EXPECT_TRUE(second.HasReached("saw the other go"));
    std::vector<const Testing::BackendGroupSearch::Ticket*> seated;
    for (const auto& [id, ticket] : tickets) {
        if (ticket.State == Testing::BackendGroupSearch::Ticket::Stage::Ready) {
            seated.push_back(&ticket);
        }
    }
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_EQ(seated[0]->Location, Crypt.Value);
    EXPECT_EQ(seated[1]->Location, Crypt.Value);
    EXPECT_EQ(seated[0]->Seat.RoomId, seated[1]->Seat.RoomId);
    EXPECT_FALSE(party.GroupOf(UserOf(first).value())) << "no party was formed";
}

// The vote for the next stage with two voters over the relay, in a raid whose room's member computes its stages: the
// first asks for the depths, both see who asked and a slot for each, the second's yes makes it unanimous, and the room
// takes both down, where its member computes the depths.
TEST_F(TogetherRaidRoad, TwoInARaidVoteTheirWayDownIntoTheDepths) {
    auto& search = backend.Get<Testing::BackendGroupSearch>();
    search.ComputesTheRaids = true;
    // The room moves its foes on the machine's clock: the crypt's skeletons patrol near where the players come in, and
    // while a client slowed by the machine's load is still finding the other in the party panel, one may come upon the
    // players and knock one down, who can then open no side menu. The vote is not about the fight, so the foes fall,
    // by the game's own rules, as soon as both players stand in the stage.
    search.FellsTheFoesFor = 2;
    ClientProcess first(std::string(FirstVoter), "VoteClient.DISABLED_FirstVoter", backend, device / "clients");
    ClientProcess second(std::string(SecondVoter), "VoteClient.DISABLED_SecondVoter", backend, device / "clients");
    EXPECT_TRUE(ServeTheRaiders(first, second, [&] {
        StepTheRoom();
        if (second.HasReached("settings open")) {
            GiveTheGo(device / "clients", "settings open");
        }
        if (first.HasReached("asked")) {
            GiveTheGo(device / "clients", "asked");
        }
    })) << "the clients did not end in time";
    for (ClientProcess* client : {&first, &second}) {
        EXPECT_TRUE(client->Passed()) << client->Log();
        EXPECT_TRUE(client->HasReached("in the depths")) << client->Name();
    }
    EXPECT_TRUE(first.HasReached("asked"));
    EXPECT_TRUE(second.HasReached("said yes"));
    for (const ClientProcess* client : {&first, &second}) {
        ExpectNoTroubleOfTheStagesIn(*client);
    }
}

} // namespace
} // namespace Orvane::App
