/*
 * Serves the group, match and chat calls of custom parties and keeps their state in memory. An
 * accepted invitation creates or extends a group; a location request on that group opens a relay
 * room, and each member who joins is given a seat in it. Members learn of changes through
 * BackendNotifications. The handlers find the caller through BackendUsers and then the group by
 * searching the member lists, which relies on a user being in at most one group; the checks made
 * on acceptance keep that so.
 */
#include "support/backend/backend_party.h"

#include <fmt/format.h>

#include "platform/base/bytes.h"
#include "platform/base/text/base64.h"
#include "services/contracts/matches.customparty.chat.pb.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "support/backend/backend_group_search.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_raid_room.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"
#include "support/backend/seat_wire.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace group = matches::customparty::group;
namespace match = matches::customparty::match;
namespace chat = matches::customparty::chat;

constexpr std::string_view MembersChanged = "346F14F8-F42C-4952-82A9-0D12CADCDB84";
constexpr std::string_view InvitedToGroup = "71F72C90-FC90-4D6B-9964-D0F58B1F0589";
constexpr std::string_view InvitedToMatch = "5DA1140E-5369-48BE-B759-3E6BB7417EA6";
constexpr std::string_view MatchDeclined = "0AD870AD-BAB1-4F16-9A08-CAD7E3B7DE18";

// Anything but exactly 16 bytes, such as the empty bytes of an unset field, gives a default id and
// does not reach Guid::FromBytes.
Core::UserId UserOfBytes(const std::string& bytes) {
    return bytes.size() == 16 ? Core::UserId{Guid::FromBytes(std::string_view(bytes))} : Core::UserId();
}

// The attachment as a JSON text of base64, which is how the notifications carry bytes.
std::string Base64Text(const std::string& bytes) {
    // The quotes are part of the result, so the format strings below insert it without quotes of
    // their own.
    return '"' + ToBase64(AsBytes(bytes)) + '"';
}

} // namespace

BackendParty::BackendParty(TestBackend& backend) : backend(backend), relay(std::make_unique<LoopbackRelay>()) {
    backend.Get<BackendNotifications>();
    // A member who dropped out of the party's match takes their seat again through the raids' reconnect.
    backend.Get<BackendGroupSearch>();
    ServeGroups();
    ServeMatches();
    ServeChat();
}

// The room members go first, because each was built on one of these clients and would otherwise
// outlive its disposal. The relay is a field, destroyed after this body, so it is still there
// while the clients are disposed.
BackendParty::~BackendParty() {
    members.clear();
    for (const Ref<Relay::NetworkClient>& client : memberClients) {
        client->Dispose();
    }
}

// Null when the group has requested nothing, and also when its room was opened while
// ComputesTheMatches was false, as only ComputeTheMatch fills members.
RaidRoomMember* BackendParty::MemberOf(const Group& group) const {
    if (!group.LastRequest) {
        return nullptr;
    }
    const auto found = members.find(group.LastRequest->Room);
    return found == members.end() ? nullptr : found->second.get();
}

std::optional<std::pair<std::uint16_t, Core::LocationId>> BackendParty::MatchOf(Core::UserId user) const {
    const Group* group = GroupOf(user);
    const RaidRoomMember* member = group ? MemberOf(*group) : nullptr;
    if (!member) {
        return std::nullopt;
    }
    return std::pair{group->LastRequest->Room, member->Stage()};
}

// Called right after the room is added and before the invitations go out, so the computing member
// takes the room's first seat. Its client is kept in memberClients as well, for the destructor to
// dispose once the members are gone.
void BackendParty::ComputeTheMatch(const Request& request) {
    if (!ComputesTheMatches) {
        return;
    }
    const Ref<Relay::NetworkClient> client = relay->Join(relay->AddMemberTo(request.Room));
    memberClients.push_back(client);
    members.emplace(request.Room, std::make_unique<RaidRoomMember>(backend.Get<BackendRules>(), client,
                                                                   Core::LocationId{request.Location}));
}

// The groups are held by unique_ptr, so the returned pointer survives growth of the vector. It is
// valid only until Leave erases the group.
const BackendParty::Group* BackendParty::GroupOf(Core::UserId user) const {
    for (const auto& found : groups) {
        if (std::ranges::count(found->Members, user) > 0) {
            return found.get();
        }
    }
    return nullptr;
}

// Picks the first match in the order of the invite ids, which is not the order of sending. Unlike
// the AcceptInvite call, a refusal here leaves the invitation in place, so it can still be
// accepted once the group has room.
bool BackendParty::AcceptFor(Core::UserId invited) {
    const auto waiting =
        std::ranges::find_if(invitations, [&](const auto& entry) { return entry.second.To == invited; });
    if (waiting == invitations.end() || GroupOf(invited)) {
        return false;
    }
    const Invitation accepted = waiting->second;
    const Group* joined = GroupOf(accepted.From);
    // GroupSize is 3, so a group of two takes this user and one of three refuses. An inviter
    // without a group passes, as Join starts one for them.
    if (joined && joined->Members.size() >= GroupSize) {
        return false;
    }
    invitations.erase(waiting);
    Join(accepted.From, invited);
    return true;
}

BackendParty::Group* BackendParty::FindGroup(Core::UserId user) {
    return const_cast<Group*>(std::as_const(*this).GroupOf(user));
}

void BackendParty::ServeGroups() {
    backend.Serve(group::CustomPartyGroupService::SendInvite,
                  [this](const group::SendInviteRequest& request, const BackendCall& call) {
                      const Core::UserId inviter = backend.Get<BackendUsers>().UserOf(call);
                      const Core::UserId invited = UserOfBytes(request.target().user());
                      group::SendInviteResponse response;
                      const Group* joined = GroupOf(inviter);
                      // Inviting oneself gets the same answer as inviting someone who already has
                      // a group. The inviter needs no group yet, since Join creates it on
                      // acceptance.
                      if (GroupOf(invited) || invited == inviter) {
                          response.set_status(group::UserAlreadyAttached);
                      } else if (joined && joined->Members.size() >= GroupSize) {
                          response.set_status(group::GroupIsFull);
                      } else {
                          const Guid invite = Guid::New();
                          // An invitation reserves no place: a group of two may invite several
                          // users, so the size is checked again when one accepts.
                          invitations[invite] = {inviter, invited};
                          Notify({invited}, InvitedToGroup,
                                 fmt::format(R"({{"Invite": {{"Guid": "{0}"}}, "Attachment": {1}}})", invite.ToString(),
                                             Base64Text(request.attachment().body())));
                          response.set_status(group::Sent);
                      }
                      return response;
                  });
    backend.Serve(group::CustomPartyGroupService::AcceptInvite, [this](const group::AcceptInviteRequest& request,
                                                                       const BackendCall& call) {
        const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
        group::AcceptInviteResponse response;
        const std::string& bytes = request.inviteguid().guid();
        const auto invitation =
            bytes.size() == 16 ? invitations.find(Guid::FromBytes(std::string_view(bytes))) : invitations.end();
        // An id of the wrong length, an unknown one and one meant for another user get the same
        // answer. In the last case the invitation stays for the user it was sent to.
        if (invitation == invitations.end() || invitation->second.To != user) {
            response.set_status(group::NotFound);
            return response;
        }
        const Invitation accepted = invitation->second;
        // Used up before the checks below, so an attempt that ends in AlreadyAttached or
        // GroupAlreadyFull needs a new invitation.
        invitations.erase(invitation);
        const Group* joined = GroupOf(accepted.From);
        if (GroupOf(user)) {
            response.set_status(group::AlreadyAttached);
        } else if (joined && joined->Members.size() >= GroupSize) {
            response.set_status(group::GroupAlreadyFull);
        } else {
            Join(accepted.From, user);
            response.set_status(group::Accepted);
        }
        return response;
    });
    backend.Serve(group::CustomPartyGroupService::GetGroupMembers,
                  [this](const group::GetGroupMembersRequest&, const BackendCall& call) {
                      group::GetGroupMembersResponse response;
                      const Group* joined = GroupOf(backend.Get<BackendUsers>().UserOf(call));
                      if (!joined) {
                          response.set_playernotattachedtogroup(true);
                          return response;
                      }
                      for (const Core::UserId member : joined->Members) {
                          response.mutable_players()->add_members()->set_user(member.Guid.ToByteString());
                      }
                      return response;
                  });
    backend.Serve(group::CustomPartyGroupService::LeaveGroup,
                  [this](const group::LeaveGroupRequest&, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      group::LeaveGroupResponse response;
                      // The result must be set before Leave, which takes away the membership that
                      // it tests.
                      response.set_result(GroupOf(user) ? group::Left : group::GroupNotFound);
                      Leave(user);
                      return response;
                  });
}

void BackendParty::ServeMatches() {
    backend.Serve(match::CustomPartyMatchService::SendInvitesToGroup,
                  [this](const match::SendInvitesToGroupRequest& request, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      match::SendInvitesToGroupResponse response;
                      Group* joined = FindGroup(user);
                      if (!joined) {
                          response.set_status(match::LocationIsNotAllowed);
                          response.add_invaliduserguids()->set_guid(user.Guid.ToByteString());
                          return response;
                      }
                      const auto now = std::chrono::steady_clock::now();
                      // A request that was not declined blocks the next one for RequestSeconds.
                      // Asked again after 2.5 seconds, the caller gets AlreadySend with 3.5
                      // seconds left; from 6 seconds on, a new request replaces the old one. A
                      // declined request can be replaced at once.
                      if (joined->LastRequest && !joined->LastRequest->IsDeclined) {
                          const double passed = std::chrono::duration<double>(now - joined->LastRequest->Sent).count();
                          if (passed < RequestSeconds) {
                              response.set_status(match::AlreadySend);
                              response.set_timeleftseconds(RequestSeconds - passed);
                              return response;
                          }
                      }
                      // Assigning a whole new Request also clears Joining and IsDeclined, so
                      // answers to the former invitation do not count for this one. The room is
                      // new too, while the computing member of an earlier room stays in members
                      // until the destructor.
                      joined->LastRequest = Request{.Invite = Guid::New(),
                                                    .Location = request.location().id(),
                                                    .Tier = request.locationtier(),
                                                    .Rank = request.locationrank(),
                                                    .Sent = now,
                                                    .Room = relay->AddRoom()};
                      ComputeTheMatch(*joined->LastRequest);
                      Notify(joined->Members, InvitedToMatch,
                             fmt::format(R"({{"Location": {0}, "LocationTier": {1}, "LocationRank": {2}, )"
                                         R"("InviteGuid": {{"Guid": "{3}"}}, "BinaryAttachment": {4}}})",
                                         request.location().id(), request.locationtier(), request.locationrank(),
                                         joined->LastRequest->Invite.ToString(), Base64Text(request.attachment())));
                      response.set_status(match::OK);
                      return response;
                  });
    backend.Serve(match::CustomPartyMatchService::DeclineMatchInvite,
                  [this](const match::DeclineMatchInviteRequest& request, const BackendCall& call) {
                      Group* joined = FindGroup(backend.Get<BackendUsers>().UserOf(call));
                      const std::string& bytes = request.inviteguid().guid();
                      // The id must be that of the latest request, so a late decline of a replaced
                      // one changes nothing. The caller gets the same empty answer either way.
                      if (joined && joined->LastRequest && bytes.size() == 16 &&
                          joined->LastRequest->Invite == Guid::FromBytes(std::string_view(bytes))) {
                          joined->LastRequest->IsDeclined = true;
                          Notify(joined->Members, MatchDeclined,
                                 fmt::format(R"({{"Location": {0}, "InviteGuid": {{"Guid": "{1}"}}, )"
                                             R"("DeclineAttachment": {2}}})",
                                             joined->LastRequest->Location, joined->LastRequest->Invite.ToString(),
                                             Base64Text(request.declineattachment())));
                      }
                      return matches::customparty::common::Empty();
                  });
    backend.HoldWhile(match::CustomPartyMatchService::JoinMatch,
                      [this](const BackendCall& join) { return WaitsForTheOthers(join); });
    backend.Serve(match::CustomPartyMatchService::JoinMatch,
                  [this](const match::JoinMatchRequest&, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      match::JoinMatchResponse response;
                      const Group* joined = GroupOf(user);
                      // Checked here as well as in WaitsForTheOthers, because a decline ends the
                      // wait too, and those who were held must then get MatchNotFound and no seat.
                      if (!joined || !joined->LastRequest || joined->LastRequest->IsDeclined) {
                          response.set_status(match::MatchNotFound);
                          return response;
                      }
                      const Request& request = *joined->LastRequest;
                      const Relay::ConnectionParameters seat = relay->AddMemberTo(request.Room);
                      MatchSeats[user].push_back(seat);
                      // The seat is recorded with the group search too, so that a member who drops
                      // out can be given it again by the raids' reconnect. Asking to join once
                      // more adds a new seat and does not return the first.
                      backend.Get<BackendGroupSearch>().HoldSeat(user, seat);
                      response.set_status(match::Ok);
                      response.set_locationid(request.Location);
                      response.set_locationtier(request.Tier);
                      response.set_locationrank(request.Rank);
                      *response.mutable_connection() = WireOf(seat);
                      return response;
                  });
}

// Asking has a side effect: it records the caller in Joining, once however often the call is
// checked. With members A, B and C, the joins of A and B are held until C asks as well, and then
// the condition turns false for all three. The comparison uses the group's present members, so one
// who has left is no longer waited for.
bool BackendParty::WaitsForTheOthers(const BackendCall& join) {
    const Core::UserId user = backend.Get<BackendUsers>().UserOf(join);
    Group* joined = FindGroup(user);
    if (!joined || !joined->LastRequest || joined->LastRequest->IsDeclined) {
        return false;
    }
    Request& request = *joined->LastRequest;
    if (std::ranges::find(request.Joining, user) == request.Joining.end()) {
        request.Joining.push_back(user);
    }
    const bool answered = std::ranges::all_of(joined->Members, [&](Core::UserId member) {
        return std::ranges::find(request.Joining, member) != request.Joining.end();
    });
    // The wait counts from the sending of the request, not from this join: a member who asks after
    // 100 seconds is held for 20 more at most.
    return !answered && std::chrono::steady_clock::now() - request.Sent < AnswerWait;
}

void BackendParty::ServeChat() {
    backend.Serve(chat::CustomPartyChatService::GetChatChannel, [this](const chat::GetChatChannelRequest&,
                                                                       const BackendCall& call) {
        chat::ChatChannelResponse response;
        Group* joined = FindGroup(backend.Get<BackendUsers>().UserOf(call));
        if (!joined) {
            response.set_error(matches::customparty::common::NotInParty);
            return response;
        }
        // Room 0 means that the group has no chat yet. The first member to ask opens the room, and
        // later ones get seats in the same one.
        if (joined->ChatRoom == 0) {
            joined->ChatRoom = relay->AddRoom();
        }
        *response.mutable_chatchannel()->mutable_connection() = WireOf(relay->AddMemberTo(joined->ChatRoom));
        return response;
    });
}

// Checks nothing itself: the caller must have made sure that the invited user has no group and
// that the inviter's is not full. A first acceptance makes a group of two, with the inviter listed
// first.
void BackendParty::Join(Core::UserId inviter, Core::UserId invited) {
    Group* joined = FindGroup(inviter);
    if (!joined) {
        joined = groups.emplace_back(std::make_unique<Group>()).get();
        joined->Members.push_back(inviter);
    }
    joined->Members.push_back(invited);
    TellMembersChanged(joined->Members);
}

// A group that only one member is left in is no party any more: it goes, and that member is in none.
void BackendParty::Leave(Core::UserId user) {
    Group* left = FindGroup(user);
    if (!left) {
        return;
    }
    // Copied before the erase, so that the one who leaves is told as well, and because the list
    // may go with its group. When A leaves a group of A and B, the group is erased and both are
    // told; when A leaves A, B and C, the group of B and C remains.
    const std::vector<Core::UserId> before = left->Members;
    std::erase(left->Members, user);
    if (left->Members.size() < 2) {
        std::erase_if(groups, [&](const auto& entry) { return entry.get() == left; });
    }
    TellMembersChanged(before);
}

void BackendParty::TellMembersChanged(const std::vector<Core::UserId>& members) {
    Notify(members, MembersChanged, "{}");
}

void BackendParty::Notify(const std::vector<Core::UserId>& members, std::string_view type, const std::string& json) {
    for (const Core::UserId member : members) {
        // Send queues the notification for a member without an open stream, so nobody has to be
        // connected at this moment.
        backend.Get<BackendNotifications>().Send(member, Guid::Parse(type), json);
    }
}

} // namespace Orvane::Testing
