#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

class LoopbackRelay;
class RaidRoomMember;

// The custom parties of the backend, for as many clients as sign in, each in a process of its own or not: groups that
// form by invitation, the location requests that take a whole group into one match, and each group's chat. The
// matches and the chats are rooms of a relay of its own, which every member is given a seat in.
class BackendParty final {
public:
    // As many as a group holds.
    static constexpr std::size_t GroupSize = 3;
    // How long a location request waits for its members to decline before they join.
    static constexpr double RequestSeconds = 6;
    // How long a member's join waits for the others to join or decline, by the backend's clock; after that the request
    // goes ahead without those who have not answered.
    static constexpr std::chrono::seconds AnswerWait{120};

    explicit BackendParty(TestBackend& backend);
    ~BackendParty();

    struct Request {
        Guid Invite;
        std::int32_t Location = 0;
        std::int32_t Tier = 0;
        std::int32_t Rank = 0;
        bool IsDeclined = false;
        std::chrono::steady_clock::time_point Sent;
        std::uint16_t Room = 0;
        // The members who have asked to join, the first first.
        std::vector<Core::UserId> Joining;
    };

    struct Group {
        std::vector<Core::UserId> Members;
        std::optional<Request> LastRequest;
        std::uint16_t ChatRoom = 0;
    };

    // The group the user is in, when any.
    const Group* GroupOf(Core::UserId user) const;
    // Accepts an invitation that waits for this user, as that user's own client would; false when none waits or the
    // group is full.
    bool AcceptFor(Core::UserId invited);
    // The seats given out in the matches, by user, the latest last.
    std::map<Core::UserId, std::vector<Relay::ConnectionParameters>> MatchSeats;

    // Whether a match requested from now on takes a member that computes its world, stage by stage; without one its
    // world stands still: no foes, and no final chests.
    bool ComputesTheMatches = false;
    // The member that computes the room of the group's last request, if it has one.
    RaidRoomMember* MemberOf(const Group& group) const;
    // The room and the stage of the computed match that this user's group plays now; none outside one.
    std::optional<std::pair<std::uint16_t, Core::LocationId>> MatchOf(Core::UserId user) const;

private:
    struct Invitation {
        Core::UserId From;
        Core::UserId To;
    };

    Group* FindGroup(Core::UserId user);
    void Join(Core::UserId inviter, Core::UserId invited);
    void Leave(Core::UserId user);
    // Every member learns that the group changed, and asks who is in it now.
    void TellMembersChanged(const std::vector<Core::UserId>& members);
    void Notify(const std::vector<Core::UserId>& members, std::string_view type, const std::string& json);

    // Whether this member's join still waits for the others' answers to the request: each member counts its own
    // seconds to decline in, so one who asks to join early must not be seated before another's decline.
    bool WaitsForTheOthers(const BackendCall& join);

    void ServeGroups();
    void ServeMatches();
    void ServeChat();

    // Seats a member that computes the match's world in its room, when the matches are computed.
    void ComputeTheMatch(const Request& request);

    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
    std::vector<std::unique_ptr<Group>> groups;
    std::map<Guid, Invitation> invitations;
    // By room.
    std::map<std::uint16_t, std::unique_ptr<RaidRoomMember>> members;
    std::vector<Ref<Relay::NetworkClient>> memberClients;
};

} // namespace Orvane::Testing
