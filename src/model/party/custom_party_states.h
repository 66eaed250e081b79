/*
 * Keeps three separate pieces of party state: the members with a possible delayed leave, the queue
 * of invitations, and the pending location request. Each event carries its values and changes just
 * the one state it is typed for, while the helpers at the end read the states and change nothing.
 * An invitation joins at the back of the queue and is read and taken out at the front, in two
 * separate steps.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "model/party/invitations.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

struct CustomPartyState final : IMutableState {
    // Never the local player; empty outside a party.
    std::vector<Core::UserId> Members;
    // When a delayed leave runs out.
    std::optional<DateTime> LeaveTime;
};

struct CustomPartyMemberAddedEvent : EventSource<CustomPartyState> {
    Core::UserId UserId;

    // Looks neither for the same id nor at MaxMembersCount, so the sender answers for both; an id
    // added twice counts twice in IsFull.
    void ApplyTo(CustomPartyState& state) const { state.Members.push_back(UserId); }
};

struct CustomPartyMemberRemovedEvent : EventSource<CustomPartyState> {
    Core::UserId UserId;

    void ApplyTo(CustomPartyState& state) const {
        // An id that is not listed changes nothing, since end() must not be erased. The first
        // match goes and the rest keep their order.
        if (const auto member = std::ranges::find(state.Members, UserId); member != state.Members.end()) {
            state.Members.erase(member);
        }
    }
};

struct CustomPartyLeaveTimeChangedEvent : EventSource<CustomPartyState> {
    std::optional<DateTime> LeaveTime;

    // The empty time, once applied, makes IsLeaving false.
    static CustomPartyLeaveTimeChangedEvent CancelLeaving() { return {}; }
    void ApplyTo(CustomPartyState& state) const { state.LeaveTime = LeaveTime; }
};

struct CustomPartyInvitation {
    // Of the inviting player.
    std::string Name;
    InviteToGroupGuid Id;

    // Compares name and id together, so the same id under another name is a different invitation.
    bool operator==(const CustomPartyInvitation&) const = default;
};

// The invitations that wait to be shown, oldest first.
struct CustomPartyInvitationsState final : IMutableState {
    std::vector<CustomPartyInvitation> Invitations;
};

struct CustomPartyInvitationAddedEvent : EventSource<CustomPartyInvitationsState> {
    CustomPartyInvitation Invitation;

    void ApplyTo(CustomPartyInvitationsState& state) const { state.Invitations.push_back(Invitation); }
};

// Takes out the oldest.
struct CustomPartyInvitationRemovedEvent : EventSource<CustomPartyInvitationsState> {
    void ApplyTo(CustomPartyInvitationsState& state) const {
        // An empty vector has no element to erase, so a removal with nothing queued is harmless.
        // With A and B queued, B is the next to show.
        if (!state.Invitations.empty()) {
            state.Invitations.erase(state.Invitations.begin());
        }
    }
};

struct CustomPartyInvitationsClearedEvent : EventSource<CustomPartyInvitationsState> {
    void ApplyTo(CustomPartyInvitationsState& state) const { state.Invitations.clear(); }
};

// The location that a member has asked the party to enter.
struct CustomPartyLocationIncomingRequestState final : IMutableState {
    // 0 while no request is pending.
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    // These two outlast the request.
    InviteToMatchGuid Id;
    DateTime StartTime;
    std::string Name;
};

struct CustomPartyLocationIncomingRequestAddedEvent : EventSource<CustomPartyLocationIncomingRequestState> {
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    std::string Name;
    DateTime StartTime;
    InviteToMatchGuid Id;

    void ApplyTo(CustomPartyLocationIncomingRequestState& state) const {
        state.LocationId = LocationId;
        state.LocationTier = LocationTier;
        state.LocationRank = LocationRank;
        state.Id = Id;
        state.StartTime = StartTime;
        state.Name = Name;
    }
};

struct CustomPartyLocationIncomingRequestClearedEvent : EventSource<CustomPartyLocationIncomingRequestState> {
    // Resetting LocationId is what ends the request for HasActiveRequest.
    void ApplyTo(CustomPartyLocationIncomingRequestState& state) const {
        state.LocationId = {};
        state.LocationTier = 0;
        state.LocationRank = 0;
        state.Name.clear();
    }
};

inline namespace CustomPartyUtils {

// Besides the local player.
inline constexpr std::size_t MaxMembersCount = 2;
// The seconds in which any member may decline a location request.
inline constexpr float LocationRequestTime = 6;

inline bool HasMembers(const CustomPartyState& party) {
    return !party.Members.empty();
}

inline bool IsFull(const CustomPartyState& party) {
    // One other member gives false, two give true: a full party is three players with the local
    // one.
    return party.Members.size() >= MaxMembersCount;
}

inline bool IsLeaving(const CustomPartyState& party) {
    // Does not look at the clock, so it stays true past the set time until an event empties it.
    return party.LeaveTime.has_value();
}

// The oldest, which stays in the queue.
inline std::optional<CustomPartyInvitation> TryGetInvitation(const CustomPartyInvitationsState& state) {
    // The result is a copy, which a later removal from the queue does not touch.
    return state.Invitations.empty() ? std::nullopt : std::optional(state.Invitations.front());
}

inline bool HasActiveRequest(const CustomPartyLocationIncomingRequestState& request) {
    return request.LocationId != Core::LocationId();
}

} // namespace CustomPartyUtils

} // namespace Orvane::Model
