/*
 * Translates party events into analytics events. Each handler picks a fixed event id and hands it
 * to SendPartyEvent, which files it under the one custom group; only a sent invitation adds a
 * parameter. Nothing is remembered between events, so the handlers may run in any order.
 */
#include "client/party/custom_party_analytics_controller.h"

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Party {

// The single place where the group is chosen, so that the handlers cannot drift apart in it.
void CustomPartyAnalyticsController::SendPartyEvent(std::string_view eventId, const Enrich& enrich) {
    SendEvent(Analytics::AnalyticsEvents::EventGroups::CustomGroup, eventId, enrich);
}

// Whichever screen sent it, the invitation counts as one from the chat.
void CustomPartyAnalyticsController::OnSendInvitation(const Model::SendCustomPartyInvitation&) {
    SendPartyEvent("invite_to_group",
                   [](Analytics::AnalyticsEventBuilder& builder) { builder.SetCustom("source", "chat"); });
}

void CustomPartyAnalyticsController::OnInvitationAdded(const Model::CustomPartyInvitationAddedEvent&) {
    SendPartyEvent("received_invitation_to_group");
}

void CustomPartyAnalyticsController::OnInvitationResult(const Model::CustomPartyInvitationResult& result) {
    // There is no default branch: a result other than these two would send nothing.
    switch (result.Result) {
    case Model::InvitationResult::Accepted:
        SendPartyEvent("click_accept");
        break;
    case Model::InvitationResult::Cancelled:
        SendPartyEvent("click_canceled_ivitation");
        break;
    }
}

void CustomPartyAnalyticsController::OnLeavingGroupStarted(const Model::TryLeaveCustomParty&) {
    SendPartyEvent("click_group_leaving");
}

void CustomPartyAnalyticsController::OnCancelLeavingGroup(const Model::CustomPartyLeaveCancel&) {
    SendPartyEvent("click_group_leaving_canceled");
}

void CustomPartyAnalyticsController::OnLocationRequestCancel(const Model::CancelCustomPartyLocationRequest&) {
    SendPartyEvent("click_canceled_travel_to_location");
}

} // namespace Orvane::Client::Party
