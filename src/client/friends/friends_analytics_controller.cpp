/*
 * Reports the sizes of the player's three friend lists when the controller is initialized, and the
 * source of each friend request that is sent. A static flag, shared by all instances, holds the
 * list report to one for each run, even if the controller is created again.
 */
#include "client/friends/friends_analytics_controller.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/process_state.h"

namespace Orvane::Client::Friends {

namespace Events = Analytics::AnalyticsEvents;
namespace Parameters = Analytics::AnalyticsParameters::Friends;

void FriendsAnalyticsController::Init() {
    if (IsStateEventSent) {
        return;
    }
    const State::FriendListState& state = *friendListState;
    SendEvent(Events::EventGroups::Friends, Events::Friends::FriendListState,
              [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Parameters::FriendsCount, static_cast<int>(state.Contacts.size()))
                      .SetCustom(Parameters::IncomingRequestsCount, static_cast<int>(state.Incoming.size()))
                      .SetCustom(Parameters::OutgoingRequestsCount, static_cast<int>(state.Outgoing.size()));
              });
    IsStateEventSent = true;
    // The flag outlives the controller, so a reset of the process state has to clear it.
    // Registering here, past the early return, adds one callback for each report sent and not one
    // for each Init.
    ProcessState::AtReset([] { IsStateEventSent = false; });
}

void FriendsAnalyticsController::OnRequestSent(const Model::FriendRequestSentEvent& sent) {
    SendEvent(Events::EventGroups::Friends, Events::Friends::RequestSent,
              [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Analytics::AnalyticsParameters::Source, sent.Source);
              });
}

} // namespace Orvane::Client::Friends
