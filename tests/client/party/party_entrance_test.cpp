/*
 * Checks the controllers around a party's way into a match: entering with a match service,
 * entering in local play, the analytics lines and the messages at the top of the screen. Each test
 * defines what its controller depends on, lets the controller start, and then fires a service
 * callback, sends a message or dispatches an event. The outcome is read from a recorder, the
 * store, the stubbed stored states or the analytics lines.
 */
#include <gmock/gmock.h>

#include "client/meta_store/meta_store_provider_stub.h"
#include "client/party/custom_party_analytics_controller.h"
#include "client/party/custom_party_entrance.h"
#include "client/party/custom_party_invitation_notifications.h"
#include "client/party/module.h"
#include "core/container/markers.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "relay/codecs/codec_registry.h"
#include "services/meta_store/subscribe_service.h"
#include "state/player/player_location_state.h"
#include "support/analytics/analytics_fixture.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/party/scripted_match_service.h"
#include "support/rooms/recording_switcher.h"

namespace Orvane::Client::Party {
namespace {

using Testing::RecordingSwitcher;

using testing::HasSubstr;

constexpr Core::LocationId Raid{20};
const Core::UserId Bob(Guid::Parse("0b0b0b0b-0000-0000-0000-000000000001"));

// Keeps every registration as one row of four numbers, in the order room, location, tier, rank, so
// that a single comparison covers the count of calls and all their values.
class RecordingReconnect final : public Model::IReconnectService {
public:
    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override { return {}; }
    void RegisterConnection(const Model::ConnectionParams& params, Core::LocationId location, std::uint8_t tier,
                            std::uint16_t rank) override {
        Registered.push_back({static_cast<std::int64_t>(params.RoomId), location.Value, tier, rank});
    }
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection, CancellationToken) override { co_return {}; }
    void ClearConnections() override {}
    bool WasInParty() const override { return false; }

    std::vector<std::array<std::int64_t, 4>> Registered;
};

struct PartyEntrance : Testing::ContainerTest {
    PartyEntrance() {
        // The match type is registered with the location because the match service's callback does
        // not carry one; the entrance has to find Raid by the location id.
        DefineNew<Rules::LocationRegistry>()->Add(Raid, {.Name = "raid", .MatchType = Rules::MatchType::Raid});
        store->Dispatch(InitializeState::Of<Model::CustomPartyLocationIncomingRequestState>(),
                        InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<CustomPartyMembersState>());
    }
};

// After a Join button press no request is pending, and only the match service knows the tier and rank.
TEST_F(PartyEntrance, TheMatchIsEnteredAtTheTierAndRankThatTheMatchServiceReports) {
    group->Define(Relay::CodecRegistryBuilder::Build());
    const auto matches = DefineNew<Testing::ScriptedMatchService>();
    const auto switcher = DefineNew<RecordingSwitcher>();
    const auto reconnect = DefineNew<RecordingReconnect>();
    Add<CustomPartyLocationEntranceController>();
    // The controller has to attach itself to the callback when it is added, otherwise the call
    // below would reach nobody.
    ASSERT_TRUE(matches->Started);

    // Tier 3 and rank 7 are passed beside the connection. The incoming request state is still in
    // its initial form, so they cannot have come from there.
    matches->Started({.OstrelServerGameHost = "127.0.0.1", .OstrelServerGamePort = 2, .MemberId = 4, .RoomId = 5}, Raid,
                     3, 7);
    ASSERT_EQ(switcher->Requests.size(), 1u);
    const Model::GoToMatch& request = switcher->Requests[0];
    EXPECT_EQ(request.LocationTier, 3);
    EXPECT_EQ(request.LocationRank, 7);
    EXPECT_EQ(request.MatchId, 5u);
    EXPECT_TRUE(request.NetworkClient);
    EXPECT_EQ(request.MatchType, Rules::MatchType::Raid);
    EXPECT_EQ(request.MatchMakingSearchType, Rules::MatchMakingSearchType::Group);
    // Room 5, location 20, tier 3 and rank 7: the same entry is also registered for reconnecting,
    // exactly once.
    EXPECT_EQ(reconnect->Registered, (std::vector<std::array<std::int64_t, 4>>{{5, 20, 3, 7}}));
}

TEST_F(PartyEntrance, LocalPlayMovesTheMembersInAfterSixSecondsOfFrames) {
    // This marker stands in the group where the other test defines a match service, and the local
    // controller is added in place of the networked one.
    group->Define(MakeRef<Core::NoServer>());
    const auto subscriber = DefineNew<Services::SubscriberServiceStub>();
    const auto stub = Add<MetaStore::MetaStoreProviderStub>();
    const auto requests = Add<Testing::Heard<Model::LocationMatchMakingRequest>>();
    Add<NoServerCustomPartyLocationEntranceController>();
    // Bob becomes a member with an entry before his request comes in. The wait runs from this
    // dispatch: after 5.5 s nothing has been sent, after 6.5 s the request has.
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob},
                    CustomPartyMemberStateAddedEvent{.UserId = Bob, .MemberState = {.Name = "Bob"}},
                    Model::CustomPartyLocationIncomingRequestAddedEvent{.LocationId = Raid, .Name = "Bob"});
    StepSeconds(5.5);
    EXPECT_TRUE(requests->Events.empty());
    StepSeconds(1);
    ASSERT_EQ(requests->Events.size(), 1u);
    EXPECT_EQ(requests->Events[0].LocationId, Raid);
    // No server moves Bob here, so his stored location must have been changed locally. The request
    // is cleared as well, or it would still count as active.
    EXPECT_EQ(stub->GetUserState<State::PlayerLocationState>(Bob)->CurrentLocationId, Raid);
    EXPECT_FALSE(Model::HasActiveRequest(*store->Get<Model::CustomPartyLocationIncomingRequestState>()));
}

struct PartyAnalytics : Testing::AnalyticsTest {
    PartyAnalytics() { Add<CustomPartyAnalyticsController>(); }
};

TEST_F(PartyAnalytics, EveryInvitationLeaveAndDeclineIsOneEvent) {
    group->Send(Model::SendCustomPartyInvitation{.UserId = Bob, .Name = "Bob"});
    // Setting up the state writes no line of its own: seven messages and events around it give the
    // seven ids below.
    store->Dispatch(InitializeState::Of<Model::CustomPartyInvitationsState>());
    store->Dispatch(Model::CustomPartyInvitationAddedEvent{});
    group->Send(Model::CustomPartyInvitationResult{.Result = Model::InvitationResult::Accepted});
    group->Send(Model::CustomPartyInvitationResult{.Result = Model::InvitationResult::Cancelled});
    group->Send(Model::TryLeaveCustomParty{.IsImmediately = true});
    group->Send(Model::CustomPartyLeaveCancel{});
    group->Send(Model::CancelCustomPartyLocationRequest{});
    // The ids stand in the order of the calls above and are compared letter for letter, so a
    // change in either place needs the same change in the other.
    const std::vector<std::string> ids{"invite_to_group",
                                       "received_invitation_to_group",
                                       "click_accept",
                                       "click_canceled_ivitation",
                                       "click_group_leaving",
                                       "click_group_leaving_canceled",
                                       "click_canceled_travel_to_location"};
    // Asserted and not merely expected, because the loop indexes the lines by the positions of the
    // ids.
    ASSERT_EQ(analytics->lines.size(), ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index) {
        EXPECT_THAT(analytics->lines[index], HasSubstr("orvane_custom_group "));
        // The space after the id ends the value. Without it "click_group_leaving" would also be
        // found in a line for "click_group_leaving_canceled".
        EXPECT_THAT(analytics->lines[index], HasSubstr("event_id=" + ids[index] + " "));
    }
    EXPECT_THAT(analytics->lines[0], HasSubstr("source=chat"));
}

TEST_F(PartyEntrance, AnInvitationSentAndOneRefusedAreToldAtTheTop) {
    // The blueprint below refers to these texts by number: invitationSent takes text 1 and
    // groupIsFull text 2. Texts 3 to 5 are not needed by the two messages sent.
    DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::UILocalizationId(1), "Sent to {0}"}, {Core::UILocalizationId(2), "Full"}});
    store->Dispatch(InitializeState::Of<Model::PopupState>());
    // The blueprint names the controller as an element, so its type has to be registered before
    // the file is loaded.
    TypeRegistry::AddModule("orvane.client.party", &RegisterPartyTypes);
    Catalog::Get().AddFile("test/invitation_notices.blueprint",
                           R"(<CustomPartyInvitationNotificationsController name="Notices" invitationSent="1"
                                  groupIsFull="2" inGroup="3" groupNotFound="4" inviteNotFound="5"/>)");
    Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/invitation_notices")), group);
    group->Send(Model::SendCustomPartyInvitation{.UserId = Bob, .Name = "<b>Bob</b>"});
    group->Send(Model::CustomPartyInvitationError{.Error = Model::InvitationError::GroupIsFull});
    const auto& shown = store->Get<Model::PopupState>()->MessagesQueue;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Position, Model::MessagePopupPosition::Top);
    // The name goes through Literal before it fills {0}, so tags in a player's name are shown as
    // typed and do not style the message.
    EXPECT_EQ(shown[0].Message, "Sent to " + Canvas::Literal("<b>Bob</b>"));
    EXPECT_EQ(shown[1].Message, "Full");
}

} // namespace
} // namespace Orvane::Client::Party
