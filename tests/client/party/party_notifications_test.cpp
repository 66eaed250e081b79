/*
 * Drives the party's notification controller with store events and group messages, then reads back
 * what it left in the chat, dialog and popup states. The fixture fills the container and those
 * states before it adds the controller, and runs one frame so that a test starts from a settled
 * scene. Bob's comings and goings end up as lines of the party channel, a refused location as a
 * yes/no dialog, and a request already running as a popup. No view is built, so the tests compare
 * state only.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "client/party/custom_party_members_state.h"
#include "client/party/custom_party_notifications.h"
#include "configuration/core/location_constant.h"
#include "model/chat/chat_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/party/custom_party_events.h"
#include "model/popups/popup_state.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/expected_log.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::Party {
namespace {

const Core::UserId Bob(Guid::Parse("0b0b0b0b-0000-0000-0000-000000000001"));
// Is not added to the party in these tests, so no name is known for this id.
const Core::UserId Stranger(Guid::Parse("05050505-0000-0000-0000-000000000009"));
const Core::LocationId Camp = Configuration::LocationConstant::HomeLocationId;
const Core::LocationId Pines = Core::IdOf<Core::LocationId>("whispering_pines");

// The sample game's texts and map, with the player at home.
struct PartyNotifications : Testing::ContainerTest {
    PartyNotifications() {
        Testing::DefineBuiltContent(*group);
        Build<Rules::GlobalMapProvider>();
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Camp;
        store->Dispatch(InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<CustomPartyMembersState>(),
                        InitializeState::Of<State::DiariesState>(), InitializeState::Of<Model::ChatState>(),
                        InitializeState::Of<Model::PopupState>(), InitializeState::Of<Model::YesNoNotificationState>(),
                        InitializeState(location));
        // Records the leave requests that the dialog's cancel button sends.
        leaves = Add<Testing::Heard<Model::TryLeaveCustomParty>>();
        Add<CustomPartyNotificationsController>();
        StepFrame();
    }

    // Joining takes two events: the first makes Bob a member, the second brings the name and place
    // that the texts are made from.
    void BobJoins() {
        store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
        store->Dispatch(CustomPartyMemberStateAddedEvent{
            .UserId = Bob, .MemberState = {.Name = "Bob", .LocationState = {.LocationId = Camp}}});
    }

    void BobIsAt(Core::LocationId location, bool onTheMap) {
        store->Dispatch(
            CustomPartyMemberLocationChangedEvent{.UserId = Bob, .LocationId = location, .OnGlobalMap = onTheMap});
    }

    // The texts of the party's channel, oldest first.
    std::vector<std::string> Lines() const {
        // Stays empty while the channel does not exist, so a missing channel shows up as a failed
        // comparison and not as a crash.
        std::vector<std::string> lines;
        const Model::ChatChannelState* channel =
            store->Get<Model::ChatState>()->FindChannel(Core::IdOf<Core::ChatChannelId>("party"));
        if (channel) {
            for (const Model::IChatMessage& message : channel->Messages) {
                // std::get throws when the variant holds another kind of message, so a line that
                // is no notification fails the test.
                lines.push_back(std::get<Ref<const Model::ChatNotificationMessage>>(message)->Message);
            }
        }
        return lines;
    }

    Handle<Testing::Heard<Model::TryLeaveCustomParty>> leaves;
};

TEST_F(PartyNotifications, TheChannelTellsWhoJoinedMovedDeclinedAndLeftAndThatThePartyBrokeUp) {
    BobJoins();
    BobIsAt(Pines, false);
    // The same place a second time adds no line: the expected list names the Pines once.
    BobIsAt(Pines, false);
    group->Send(Model::CustomPartyMatchDeclined{.Name = "Bob"});
    // Bob is the only other member, so his removal gives two lines: that he left and that the
    // party broke up.
    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Bob});
    store->Dispatch(CustomPartyMemberStateRemovedEvent{.UserId = Bob});
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Bob joined the party", "Bob went to Whispering Pines II", "Bob declined to go",
                                        "Bob left the party", "The party has broken up"}));
}

// Going to the map keeps the location that the member left, so it is told once.
TEST_F(PartyNotifications, AMemberWhoLeavesThePlayersPinesForTheMapIsToldOnce) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Pines});
    BobJoins();
    BobIsAt(Pines, false);
    // Only the flag differs from the event before; the place is still the Pines, which must not be
    // told again.
    BobIsAt(Pines, true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Bob joined the party", "Bob went to Whispering Pines II",
                                                 "Bob went back to the map"}));
}

TEST_F(PartyNotifications, ARefusalNamesTheFirstKnownMemberAndItsDialogLeavesAtOnce) {
    BobJoins();
    // The unknown id comes first on purpose: it has to be skipped for Bob, the second, to be
    // named.
    group->Send(Model::CustomPartyLocationIsNotAllowedToEnter{.InvalidUserGuids = {Stranger, Bob}});
    const auto dialog = store->Get<Model::YesNoNotificationState>();
    // Ends the test here if no dialog came up, before its callback is called.
    ASSERT_TRUE(dialog->IsActive);
    EXPECT_EQ(dialog->Parameters.DescriptionValue, "Bob may not enter this place yet");
    dialog->Parameters.OnCancelClick();
    ASSERT_EQ(leaves->Events.size(), 1u);
    EXPECT_TRUE(leaves->Events[0].IsImmediately);

    // With no known id in the list the text falls back to "A member", and a warning is logged.
    const Testing::ExpectedLog warned(LogLevel::Warning, "Custom member name is not found");
    group->Send(Model::CustomPartyLocationIsNotAllowedToEnter{.InvalidUserGuids = {Stranger}});
    // Reads the state anew, because the dialog taken above belongs to the first refusal.
    EXPECT_EQ(store->Get<Model::YesNoNotificationState>()->Parameters.DescriptionValue,
              "A member may not enter this place yet");
}

TEST_F(PartyNotifications, ARequestOnItsWayShowsItsWholeSecondsLeft) {
    // 5.9 tells cutting from rounding: it must show 5, not 6.
    group->Send(Model::CustomPartyMatchIsPendingResponse{.SecondsLeft = 5.9});
    const auto& shown = store->Get<Model::PopupState>()->MessagesQueue;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Message, "The party is already on its way: 5 s left");
    EXPECT_EQ(shown[0].Position, Model::MessagePopupPosition::Bot);
}

// The backend's seconds are cut toward zero; what is no number shows 0, and what is out of range the largest.
TEST_F(PartyNotifications, ARequestOnItsWayShowsAnyAnswerOfTheBackendAsWholeSeconds) {
    // A plain cast of NaN or of 1e12 to a 32-bit integer is undefined in C++, so the conversion
    // has to handle them itself: 1e12 ends at 2147483647 and -1e12 at -2147483648.
    const std::vector<std::pair<double, std::string>> cases{
        {2.99, "2"}, {std::nan(""), "0"}, {1e12, "2147483647"}, {-1e12, "-2147483648"}};
    for (const auto& [seconds, text] : cases) {
        group->Send(Model::CustomPartyMatchIsPendingResponse{.SecondsLeft = seconds});
    }
    const auto& shown = store->Get<Model::PopupState>()->MessagesQueue;
    // Stops before the loop indexes a queue that is shorter than the cases; messages are matched
    // to cases by the order they were sent in.
    ASSERT_EQ(shown.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(shown[index].Message, "The party is already on its way: " + cases[index].second + " s left");
    }
}

} // namespace
} // namespace Orvane::Client::Party
