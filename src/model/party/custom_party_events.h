#pragma once

#include "core/container/data.h"
#include "model/party/custom_party_states.h"

namespace Orvane::Model {

// What screens ask of the party's controllers.

struct SendCustomPartyInvitation : Event {
    Core::UserId UserId;
    // Of the invited player.
    std::string Name;
};

enum class InvitationResult { Accepted, Cancelled };

// The player's answer to an invitation.
struct CustomPartyInvitationResult : Event {
    InvitationResult Result = InvitationResult::Accepted;
    CustomPartyInvitation Invitation;
};

struct TryLeaveCustomParty : Event {
    bool IsImmediately = false;
};

struct CustomPartyLeaveCancel : Event {};

// Asks the whole party into a location.
struct CustomPartyMatchmakingRequest : Event {
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
};

struct CancelCustomPartyLocationRequest : Event {};

// What the controllers report.

enum class InvitationError { InGroup, GroupIsFull, GroupNotFound, InviteNotFound };

// Sending or accepting an invitation was refused.
struct CustomPartyInvitationError : Event {
    InvitationError Error = InvitationError::InGroup;
};

struct CustomPartyMatchDeclined : Event {
    // Of the member who declined.
    std::string Name;
};

// Another location request of the party is still running.
struct CustomPartyMatchIsPendingResponse : Event {
    double SecondsLeft = 0;
};

struct CustomPartyLocationIsNotAllowedToEnter : Event {
    std::vector<Core::UserId> InvalidUserGuids;
};

} // namespace Orvane::Model
