/*
 * Runs the party's controllers and services against a scripted backend, from notification or
 * request to state change, and compares the exact bytes sent. A test calls Start to install the
 * feature, sets the backend's answers, then sends messages with Ask or notifications with Notify
 * and steps time so that the asynchronous replies arrive. Results are read from the store, from
 * the recorded backend calls, from Notices and from the seats in joined. The last tests install
 * the feature from a configuration package, ask for the chat room directly and play without a
 * connection.
 */
#include <gtest/gtest.h>

#include "client/party/custom_party_members_state.h"
#include "client/party/party_activators.h"
#include "client/party/party_controllers.h"
#include "configuration/core/module.h"
#include "configuration/packages/config_activators.h"
#include "platform/base/bytes.h"
#include "platform/base/text/base64.h"
#include "rules/classes/class_config_registry.h"
#include "rules/party/module.h"
#include "services/contracts/matches.customparty.chat.pb.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/party/chat_service_grpc.h"
#include "services/party/module.h"
#include "services/party/party_service_stubs.h"
#include "support/configuration/memory_loader.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/rooms/notified_backend_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Party {
namespace {

using namespace Model;
using Groups = matches::customparty::group::CustomPartyGroupService;
using Matches = matches::customparty::match::CustomPartyMatchService;

// Sixteen bytes of the letter b, so the id is easy to find in the expected requests.
const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};
// The byte 0x69 is the letter i, so this id appears in requests as sixteen times i.
const std::string InviteId = R"({"Guid": "69696969-6969-6969-6969-696969696969"})";
// Attachments travel as JSON packed in Base64; the quotes are included so the value can be pasted
// straight into a notification.
const std::string FromBob = '"' + ToBase64(AsBytes(R"({"Name":"Bob"})")) + '"';

// Keeps what the party tells the player: each error in order, but of declines and pending answers
// only the latest.
class Notices final : public ObjectComponent {
public:
    std::vector<InvitationError> Errors;
    std::string Decliner;
    double SecondsLeft = 0;

private:
    void OnError(const CustomPartyInvitationError& error) { Errors.push_back(error.Error); }
    void OnDeclined(const CustomPartyMatchDeclined& decline) { Decliner = decline.Name; }
    void OnPending(const CustomPartyMatchIsPendingResponse& pending) { SecondsLeft = pending.SecondsLeft; }

    ORVANE_HANDLERS(OnError, OnDeclined, OnPending)
};

// What the members' pictures are made from; the local meta store knows nobody.
void DefineMemberStateInputs(StaticGroup& group) {
    group.Define(Testing::MakeRegistry<Rules::ClassConfigRegistry>(R"({"warden": {}})"));
    const auto subscriber = MakeRef<Services::SubscriberServiceStub>();
    group.Define(subscriber);
    group.Define(MakeRef<Services::MetaStoreServiceStub>(subscriber));
}

// The clock and the Notices listener come from member initializers, so they are in the container
// before the constructor's body runs. The feature itself is not installed here but in Start, which
// leaves a test room to change the container first.
struct Party : Testing::NotifiedBackendTest {
    Party() {
        DefineMemberStateInputs(*group);
        TypeRegistry::AddModule("party", &Services::RegisterPartyServiceTypes);
        DefineNew<UserIdProvider>(user);
        DefineNew<DIDestroyTokenSource>();
        // Leaving takes five seconds, the time that the leave test skips.
        group->Define(Testing::MakeSingletonRegistry<Rules::CustomPartyConfigRegistry>(R"({"LeavePartyTime": 5})"));
        const auto player = MakeRef<State::PlayerState>();
        // This name goes out in the attachments of the player's own requests.
        player->Name = "Ann";
        store->Dispatch(InitializeState(player, 0));
        Add<CustomPartyLeaveController>();
    }

    // Has to be called before a test sends anything to the party. The result listener can be added
    // only after Install, which brings the match service into the container.
    void Start() {
        Install([](DependencyTree& tree) {
            CustomPartyControllersActivator::Install(tree);
            tree.Register<CustomPartyServicesActivator>();
        });
        group->Cast<Services::ICustomPartyMatchService>()->AddMatchStartResultListener(
            [this](const ConnectionParams& seat, Core::LocationId location, std::uint8_t, std::uint16_t) {
                joined.emplace_back(seat.RoomId, location.Value);
            });
    }

    // Sends the request and lets 0.3 seconds pass, so that the backend's answer is handled before
    // the caller checks it.
    template <class Request>
    void Ask(const Request& request) {
        group->Send(request);
        StepSeconds(0.3);
    }

    // Delivers an invitation to location 7 and checks that it is pending. The ASSERT returns from
    // this helper only, so the calling test goes on after a failure.
    void InviteToLocation(const std::string& id = InviteId) {
        Notify("5DA1140E-5369-48BE-B759-3E6BB7417EA6", R"({"Location": 7, "LocationTier": 2, "InviteGuid": )" + id +
                                                           R"(, "BinaryAttachment": )" + FromBob + "}");
        ASSERT_TRUE(IsPending());
    }

    bool IsPending() { return HasActiveRequest(*store->Get<CustomPartyLocationIncomingRequestState>()); }
    std::vector<Core::UserId> Members() { return store->Get<CustomPartyState>()->Members; }

    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
    Handle<Notices> notices = Add<Notices>();
    std::vector<std::pair<std::uint64_t, int>> joined;
};

TEST_F(Party, IsInvitedJoinedAndLeft) {
    Start();
    Answer(Groups::SendInvite, "status: GroupIsFull");
    Ask(SendCustomPartyInvitation{.UserId = Bob});
    // Protobuf by hand: 0a 12 opens field 1 with 18 bytes, in which 0a 10 is the 16-byte id; 12 10
    // opens field 2 with 16 bytes, in which 0a 0e is the 14 bytes of {"Name":"Ann"}.
    EXPECT_EQ(backend.Calls(Groups::SendInvite).at(0).Request,
              "\x0a\x12\x0a\x10" + std::string(16, 'b') + "\x12\x10\x0a\x0e{\"Name\":\"Ann\"}");
    EXPECT_EQ(notices->Errors, std::vector{InvitationError::GroupIsFull});

    Notify("71F72C90-FC90-4D6B-9964-D0F58B1F0589", R"({"Invite": )" + InviteId + R"(, "Attachment": )" + FromBob + "}");
    // value() throws if the notification left no invitation, so the test cannot go on with an
    // empty one.
    const auto invitation = TryGetInvitation(*store->Get<CustomPartyInvitationsState>()).value();
    EXPECT_EQ(invitation.Name, "Bob");
    Answer(Groups::AcceptInvite, "");
    Ask(CustomPartyInvitationResult{.Invitation = invitation});
    EXPECT_EQ(backend.Calls(Groups::AcceptInvite).at(0).Request, "\x0a\x12\x0a\x10" + std::string(16, 'i'));

    matches::customparty::group::GetGroupMembersResponse members;
    // The backend lists the player too, but the state is expected to hold the others only, here
    // Bob.
    members.mutable_players()->add_members()->set_user(user.Guid.ToByteString());
    members.mutable_players()->add_members()->set_user(Bob.Guid.ToByteString());
    backend.Answer(Groups::GetGroupMembers, members);
    // The notification is empty: it only makes the client fetch the members, so the answer has to
    // be set before it.
    Notify("346F14F8-F42C-4952-82A9-0D12CADCDB84", "{}");
    EXPECT_EQ(Members(), std::vector{Bob});

    Answer(Groups::LeaveGroup, "");
    Ask(TryLeaveCustomParty{});
    // Cancels the first leave. The nine seconds skipped next are more than its five, so Bob would
    // be gone if it were still running.
    Ask(CustomPartyLeaveCancel{});
    time->Skipped += TimeSpan::FromSeconds(9);
    // Starts a new countdown from now, which the earlier nine seconds do not shorten.
    Ask(TryLeaveCustomParty{});
    EXPECT_EQ(Members(), std::vector{Bob});
    // A request is left pending to show that leaving the party drops it as well.
    InviteToLocation();
    time->Skipped += TimeSpan::FromSeconds(5);
    StepSeconds(0.2);
    EXPECT_TRUE(Members().empty());
    EXPECT_FALSE(IsPending());
    // One call for two attempts: the cancelled one did not reach the backend.
    EXPECT_EQ(backend.Calls(Groups::LeaveGroup).size(), 1u);
}

TEST_F(Party, JoinsTheMatchAfterSixSecondsWithoutADecline) {
    Start();
    Answer(Matches::SendInvitesToGroup, "status: AlreadySend timeLeftSeconds: 2.5");
    Ask(CustomPartyMatchmakingRequest{.LocationId = Core::LocationId(7), .LocationTier = 2, .LocationRank = 3});
    // 0a 02 08 07 is location 7 as a nested message, 12 0e the 14 bytes of the attachment, 18 02
    // the tier 2 in field 3 and 20 03 the rank 3 in field 4.
    EXPECT_EQ(backend.Calls(Matches::SendInvitesToGroup).at(0).Request,
              "\x0a\x02\x08\x07\x12\x0e{\"Name\":\"Ann\"}\x18\x02\x20\x03");
    EXPECT_EQ(notices->SecondsLeft, 2.5);

    // The answer names location 99 while the invitation said 7; the listener must be told 7. Room
    // 65537 is one more than 16 bits can hold plus one, so a cut to 16 bits would show as 1.
    Answer(Matches::JoinMatch, "locationId: 99 connection {RoomId: 65537}");
    InviteToLocation();
    // 5.5 seconds are still short of the six; one more second makes 6.5 and the join goes out.
    StepSeconds(5.5);
    EXPECT_TRUE(joined.empty());
    StepSeconds(1);
    EXPECT_EQ(joined, (decltype(joined){{65537, 7}}));
}

TEST_F(Party, AFailedJoinClearsTheRequest) {
    Start();
    // The first of three ways to fail: the backend answers, but refuses. Each must clear the
    // request, or the next invitation could not be told from a leftover.
    Answer(Matches::JoinMatch, "status: MatchIsFull");
    InviteToLocation();
    StepSeconds(6.5);
    EXPECT_FALSE(IsPending());

    const Testing::ExpectedLog logged(LogLevel::Error, "gone");
    // The second way: the call itself fails, which is logged as an error.
    backend.Fail(Matches::JoinMatch, Services::StatusCode::InvalidArgument, "gone");
    InviteToLocation();
    StepSeconds(6.5);
    EXPECT_FALSE(IsPending());

    // Joined, but with no seat to go to.
    const Testing::ExpectedLog seatless(LogLevel::Error, "without connection parameters");
    // Takes back the failure set above, so that the next answer is used.
    backend.Restore(Matches::JoinMatch);
    Answer(Matches::JoinMatch, "status: Ok locationId: 7");
    InviteToLocation();
    StepSeconds(6.5);
    EXPECT_FALSE(IsPending());
    EXPECT_TRUE(joined.empty());
}

TEST_F(Party, QuittingWhileAnInvitationWaitsJoinsNothingAndLogsNothing) {
    Start();
    // A join would succeed with this answer, so an empty list can only come from quitting.
    Answer(Matches::JoinMatch, "connection {RoomId: 1}");
    InviteToLocation();
    StepSeconds(1);
    // Cancels the wait one second in; the seven seconds after it pass the six at which the join
    // would go out.
    group->Cast<DIDestroyTokenSource>()->Invoke();
    StepSeconds(7);
    EXPECT_TRUE(backend.Calls(Matches::JoinMatch).empty());
    EXPECT_TRUE(joined.empty());
}

TEST_F(Party, ADeclineOfAnotherMemberStopsTheJoin) {
    Start();
    InviteToLocation();
    // The notice names the same invitation, and the decliner's name comes from its attachment.
    Notify("0AD870AD-BAB1-4F16-9A08-CAD7E3B7DE18",
           R"({"InviteGuid": )" + InviteId + R"(, "DeclineAttachment": )" + FromBob + "}");
    StepSeconds(7);
    EXPECT_EQ(notices->Decliner, "Bob");
    EXPECT_FALSE(IsPending());
    EXPECT_TRUE(backend.Calls(Matches::JoinMatch).empty());
}

TEST_F(Party, TheDeclinerStaysOutWithoutTheBackendsNotice) {
    Start();
    Answer(Matches::DeclineMatchInvite, "");
    InviteToLocation();
    // The backend accepts the decline but sends no notice about it, so the client has to drop its
    // own join.
    Ask(CancelCustomPartyLocationRequest{});
    StepSeconds(7);
    // Here the attachment's 14 bytes stand directly in field 2, without the inner message that
    // SendInvite wraps around them.
    EXPECT_EQ(backend.Calls(Matches::DeclineMatchInvite).at(0).Request,
              "\x0a\x12\x0a\x10" + std::string(16, 'i') + "\x12\x0e{\"Name\":\"Ann\"}");
    EXPECT_TRUE(backend.Calls(Matches::JoinMatch).empty());

    // Also when the decline itself fails.
    const Testing::ExpectedLog logged(LogLevel::Error, "unreachable");
    backend.Fail(Matches::DeclineMatchInvite, Services::StatusCode::InvalidArgument, "unreachable");
    // Another id, so this invitation is not the one already declined above.
    InviteToLocation(R"({"Guid": "6a6a6a6a-6a6a-6a6a-6a6a-6a6a6a6a6a6a"})");
    Ask(CancelCustomPartyLocationRequest{});
    StepSeconds(7);
    EXPECT_EQ(logged.Count(), 1);
    // No join even though the backend never took the decline: the player's choice holds on this
    // side regardless.
    EXPECT_TRUE(backend.Calls(Matches::JoinMatch).empty());
}

// Starts without the definitions of the Party fixture, so that the leave time has to come from the
// package and not from a ready-made registry.
struct PartyPackage : Testing::NotifiedBackendTest {};

TEST_F(PartyPackage, InstallsTheFeatureFromItsConfigurationPackage) {
    TypeRegistry::AddModule("orvane.configuration", &Configuration::RegisterCoreConfigurationTypes);
    TypeRegistry::AddModule("orvane.party", &Rules::RegisterPartyRuleTypes);
    TypeRegistry::AddModule("party", &Services::RegisterPartyServiceTypes);
    DefineNew<Configuration::ConfigSerializer>(Configuration::ConfigurationSerializerOptions::CreateOptions());
    // Holds the package in memory under the name customparty, to be in place before Install looks
    // for it.
    DefineNew<Testing::MemoryLoader>()->Packages["customparty"] = {
        Testing::MakeConfig(1, "customParty", "CustomPartyConfig", R"({"LeavePartyTime": 5})")};
    DefineNew<UserIdProvider>(user);
    DefineNew<DIDestroyTokenSource>();
    DefineNew<Testing::TestTime>();
    DefineMemberStateInputs(*group);
    const auto player = MakeRef<State::PlayerState>();
    player->Name = "Ann";
    store->Dispatch(InitializeState(player, 0));

    Install(&CustomPartyActivator::Install);
    EXPECT_EQ(store->Get<CustomPartyMembersState>()->MemberStates.Count(), 0);
    // The 5 has gone from the package's JSON through the serializer into the registry.
    EXPECT_EQ(group->Cast<Rules::CustomPartyConfigRegistry>()->GetSingleton().LeavePartyTime, 5);
    EXPECT_TRUE(store->Get<CustomPartyState>()->Members.empty());
    EXPECT_FALSE(HasActiveRequest(*store->Get<CustomPartyLocationIncomingRequestState>()));

    Answer(Groups::SendInvite, "status: Sent");
    // One request that reaches the backend shows that the installed controllers and services are
    // connected.
    group->Send(SendCustomPartyInvitation{.UserId = Bob});
    StepSeconds(0.3);
    EXPECT_EQ(backend.Calls(Groups::SendInvite).size(), 1u);
}

TEST_F(Party, FindsItsChatRoom) {
    const auto method = matches::customparty::chat::CustomPartyChatService::GetChatChannel;
    // Built directly on the fixture's connector, without Start; the default token is never
    // cancelled.
    const auto chat = MakeRef<Services::CustomPartyChatServiceGrpcImpl>(connector, CancellationToken());
    Answer(method, "chatChannel {connection {RoomId: 3}}");
    EXPECT_EQ(Await(chat->GetChatChannelAsync()).Connection.value().RoomId, 3u);
    // A missing party is an ordinary result with a flag, not an exception.
    Answer(method, "error: PartyNotFound");
    EXPECT_TRUE(Await(chat->GetChatChannelAsync()).IsGroupNotFound);
    // An empty answer has neither a channel nor an error, and is the case that throws.
    Answer(method, "");
    EXPECT_THROW(Await(chat->GetChatChannelAsync()), ArgumentOutOfRangeException);
}

TEST_F(Party, PlaysLocally) {
    // Stands before Start, so that the services are installed with no connection and the local
    // stubs take over.
    group->Cast<Services::AnonymousConnector>()->Value = nullptr;
    Start();
    // Twenty tries, because both outcomes are needed: at least one must be refused to fill Errors
    // and one accepted to bring Bob in. Bob is listed once however many succeed.
    for (int attempt = 0; attempt < 20; ++attempt) {
        Ask(SendCustomPartyInvitation{.UserId = Bob});
    }
    EXPECT_EQ(Members(), std::vector{Bob});
    EXPECT_FALSE(notices->Errors.empty());
    // Without a backend the player's own request comes back as a pending one.
    Ask(CustomPartyMatchmakingRequest{.LocationId = Core::LocationId(7)});
    EXPECT_TRUE(IsPending());
    // Removing the only other member also clears the pending request, with no time stepped in
    // between.
    group->Cast<Services::CustomPartyGroupServiceStub>()->RemoveMember(Bob);
    EXPECT_FALSE(IsPending());
}

} // namespace
} // namespace Orvane::Client::Party
