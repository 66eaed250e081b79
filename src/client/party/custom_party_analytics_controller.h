/*
 * Declares the listener that reports the player's custom party actions to analytics, with one
 * handler for each kind of event and a shared private sender behind them.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"

namespace Orvane::Client::Party {

// Tells analytics of every invitation sent, received and answered, every leave started or cancelled, and every
// location request declined.
class CustomPartyAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    void OnSendInvitation(const Model::SendCustomPartyInvitation& sent);
    void OnInvitationAdded(const Model::CustomPartyInvitationAddedEvent& added);
    void OnInvitationResult(const Model::CustomPartyInvitationResult& result);
    void OnLeavingGroupStarted(const Model::TryLeaveCustomParty& leave);
    void OnCancelLeavingGroup(const Model::CustomPartyLeaveCancel&);
    void OnLocationRequestCancel(const Model::CancelCustomPartyLocationRequest&);

private:
    // Left out, enrich becomes a temporary made from NoAdditionalParameters, which lives only
    // until the call returns, so the reference must not be kept.
    void SendPartyEvent(std::string_view eventId, const Enrich& enrich = &NoAdditionalParameters);

    // A new handler has to be listed here as well as declared above.
    ORVANE_HANDLERS(OnSendInvitation, OnInvitationAdded, OnInvitationResult, OnLeavingGroupStarted,
                    OnCancelLeavingGroup, OnLocationRequestCancel)
};

} // namespace Orvane::Client::Party
