/*
 * Pins what the generated contracts put on the wire, in two ways: the path of each listed method,
 * and the bytes of sample messages. MethodPaths compares a method's Path with a literal, while the
 * two field tests pass protobuf text through Encoded and compare the resulting hex with bytes
 * worked out by hand. The tests are tables walked by a loop, with no fixture and no shared state,
 * so rows can be added or reordered freely. A renamed package, service or method breaks the first
 * test; a renumbered field, a changed wire type or a renumbered enum value breaks the others.
 */
#include <gtest/gtest.h>

#include "services/contracts/analytics.events.pb.h"
#include "services/contracts/matches.customparty.chat.pb.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "services/contracts/matches.farm.public.pb.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.chat.common.pb.h"
#include "services/contracts/meta.chat.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/contracts/meta.moderation.chat.public.pb.h"
#include "services/contracts/meta.moderation.common.pb.h"
#include "services/contracts/meta.moderation.rename.public.pb.h"
#include "services/contracts/meta.moderation.reports.public.pb.h"
#include "services/contracts/meta.moderators.public.pb.h"
#include "services/contracts/meta.news.systemmessages.service.pb.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {
namespace {

using Testing::Encoded;
namespace party = matches::customparty;
namespace ratings = matches::ratings::public_;
namespace moderation = meta::moderation;
namespace news = meta::news::systemmessages::public_;

// Written by hand, because the test backend shares the client's contracts.
TEST(RoomAndSocialContracts, MethodPaths) {
    // A gRPC path is a slash, the package, a dot, the service, a slash and the method, and its
    // case counts: FarmRooms and HubRooms are capitalised in their packages where grouprooms and
    // mazerooms are not. The C++ namespace public_ is the package part "public", which protobuf
    // suffixes because the word is a C++ keyword, so the underscore must not appear in the
    // literal. The pair's first type is RpcMethod, so methods with different request and response
    // types fit in one table.
    const std::pair<RpcMethod, std::string_view> paths[]{
        {matches::grouprooms::GroupRoomsMatchmaking::GetTicketStatus,
         "/matches.grouprooms.GroupRoomsMatchmaking/GetTicketStatus"},
        {matches::HubRooms::HubMatchmaking::Enter, "/matches.HubRooms.HubMatchmaking/Enter"},
        {matches::FarmRooms::public_::FarmRoomsPublicService::ReconnectToBattle,
         "/matches.FarmRooms.public.FarmRoomsPublicService/ReconnectToBattle"},
        {matches::mazerooms::public_::MazeRoomsPublicService::Enter,
         "/matches.mazerooms.public.MazeRoomsPublicService/Enter"},
        {party::group::CustomPartyGroupService::SendInvite,
         "/matches.customparty.group.CustomPartyGroupService/SendInvite"},
        {party::match::CustomPartyMatchService::JoinMatch,
         "/matches.customparty.match.CustomPartyMatchService/JoinMatch"},
        {party::chat::CustomPartyChatService::GetChatChannel,
         "/matches.customparty.chat.CustomPartyChatService/GetChatChannel"},
        {ratings::RatingsPublicService::GetAllRanksForUser,
         "/matches.ratings.public.RatingsPublicService/GetAllRanksForUser"},
        {meta::chat::public_::ChatPublicService::CreateMemberInGlobalChat,
         "/meta.chat.public.ChatPublicService/CreateMemberInGlobalChat"},
        {moderation::moderators::public_::ModeratorsService::IsCurrentUserModerator,
         "/meta.moderation.moderators.public.ModeratorsService/IsCurrentUserModerator"},
        {moderation::blocked::public_::BlockedPublicService::IsCurrentUserBlocked,
         "/meta.moderation.blocked.public.BlockedPublicService/IsCurrentUserBlocked"},
        {moderation::reports::public_::UserReportsService::SubmitReport,
         "/meta.moderation.reports.public.UserReportsService/SubmitReport"},
        {moderation::chat::public_::ChatModerationService::Ban7Days,
         "/meta.moderation.chat.public.ChatModerationService/Ban7Days"},
        {moderation::rename::public_::ModerationRenameService::ForceRename,
         "/meta.moderation.rename.public.ModerationRenameService/ForceRename"},
        {news::SystemPlayerMessagesPublicService::GetActiveSystemMessages,
         "/meta.news.systemmessages.public.SystemPlayerMessagesPublicService/GetActiveSystemMessages"},
        {analytics::events::AnalyticsEventsService::SendEvents, "/analytics.events.AnalyticsEventsService/SendEvents"},
        // The remaining methods of each service.
        {matches::grouprooms::GroupRoomsMatchmaking::CreateTicket,
         "/matches.grouprooms.GroupRoomsMatchmaking/CreateTicket"},
        {matches::grouprooms::GroupRoomsMatchmaking::CancelTicket,
         "/matches.grouprooms.GroupRoomsMatchmaking/CancelTicket"},
        {matches::grouprooms::GroupRoomsMatchmaking::GetCountTickets,
         "/matches.grouprooms.GroupRoomsMatchmaking/GetCountTickets"},
        {matches::grouprooms::GroupRoomsMatchmaking::DisconnectFromBattle,
         "/matches.grouprooms.GroupRoomsMatchmaking/DisconnectFromBattle"},
        {matches::grouprooms::GroupRoomsMatchmaking::ReconnectToBattle,
         "/matches.grouprooms.GroupRoomsMatchmaking/ReconnectToBattle"},
        {matches::HubRooms::HubMatchmaking::ReconnectToBattle, "/matches.HubRooms.HubMatchmaking/ReconnectToBattle"},
        {matches::FarmRooms::public_::FarmRoomsPublicService::Enter,
         "/matches.FarmRooms.public.FarmRoomsPublicService/Enter"},
        {matches::mazerooms::public_::MazeRoomsPublicService::ReconnectToBattle,
         "/matches.mazerooms.public.MazeRoomsPublicService/ReconnectToBattle"},
        {party::group::CustomPartyGroupService::AcceptInvite,
         "/matches.customparty.group.CustomPartyGroupService/AcceptInvite"},
        {party::group::CustomPartyGroupService::GetGroupMembers,
         "/matches.customparty.group.CustomPartyGroupService/GetGroupMembers"},
        {party::group::CustomPartyGroupService::LeaveGroup,
         "/matches.customparty.group.CustomPartyGroupService/LeaveGroup"},
        {party::match::CustomPartyMatchService::SendInvitesToGroup,
         "/matches.customparty.match.CustomPartyMatchService/SendInvitesToGroup"},
        {party::match::CustomPartyMatchService::DeclineMatchInvite,
         "/matches.customparty.match.CustomPartyMatchService/DeclineMatchInvite"},
        {ratings::RatingsPublicService::GetTimeLeaderboard,
         "/matches.ratings.public.RatingsPublicService/GetTimeLeaderboard"},
        {ratings::RatingsPublicService::GetFloorLeaderboard,
         "/matches.ratings.public.RatingsPublicService/GetFloorLeaderboard"},
        {ratings::RatingsPublicService::GetFloorLeaderboardByClass,
         "/matches.ratings.public.RatingsPublicService/GetFloorLeaderboardByClass"},
        {ratings::RatingsPublicService::GetMazeSeasonParameters,
         "/matches.ratings.public.RatingsPublicService/GetMazeSeasonParameters"},
        {moderation::reports::public_::UserReportsService::CanSubmitReport,
         "/meta.moderation.reports.public.UserReportsService/CanSubmitReport"},
        {moderation::chat::public_::ChatModerationService::Ban,
         "/meta.moderation.chat.public.ChatModerationService/Ban"},
    };
    // The entries are bound by reference, and the array lives until the end of the test, as do the
    // literals behind the string views. A new row needs no change here.
    for (const auto& [method, path] : paths) {
        // EXPECT lets the loop run on after a mismatch, so one run reports each path that differs
        // rather than just the first.
        EXPECT_EQ(method.Path, path);
    }
}

TEST(RoomAndSocialContracts, FieldNumbers) {
    // A tag byte is the field number times 8 plus the wire type. In the first row 12 is field 2
    // with a length (2 * 8 + 2), 08 counts the eight bytes inside, 0a 00 is the empty connection
    // in field 1, and 18 01, 20 02, 28 03 are fields 3, 4 and 5 as varints. Differing values
    // expose two swapped numbers. Rows with a zero, such as "20 00" for Canceled and "10 00" for
    // locationId, also check that the field tracks presence: without it, proto3 leaves a zero out.
    const std::pair<std::string, std::string_view> messages[]{
        {Encoded<matches::grouprooms::TicketStatus>(
             "Ready {connection {} LocationId: 1 LocationTier: 2 LocationRank: 3}"),
         "12 08 0a 00 18 01 20 02 28 03"},
        {Encoded<matches::grouprooms::TicketStatus>("Canceled: false"), "20 00"},
        {Encoded<matches::mazerooms::public_::EnterMazeResponse>(
             "EntranceData {Connection {} Locations: 1 LocationRank: 2}"),
         "0a 07 0a 00 12 01 01 18 02"},
        {Encoded<party::group::SendInviteResponse>("status: GroupIsFull"), "08 03"},
        {Encoded<party::group::GetGroupMembersResponse>("players {members {user: 'a'}}"), "12 05 0a 03 0a 01 61"},
        {Encoded<party::match::JoinMatchResponse>(
             "status: MatchIsFull locationId: 0 connection {} locationTier: 1 locationRank: 2"),
         "08 03 10 00 1a 00 20 01 28 02"},
        {Encoded<party::chat::ChatChannelResponse>("chatChannel {connection {}}"), "12 02 0a 00"},
        {Encoded<ratings::TimeLeaderboardEntry>("completion_time_seconds: 1 user_class {} user_name: 'a'"),
         "10 01 1a 00 22 01 61"},
        {Encoded<ratings::FloorLeaderboardEntry>("floor: 1 completion_time_seconds: 2 user_class {} user_name: 'a'"),
         "10 01 18 02 22 00 2a 01 61"},
        {Encoded<ratings::SeasonParametersResponse>(
             "status: 6 config {start_time_ms: 1 end_time_ms: 2 maze_season_entry: 'a'}"),
         "08 06 12 07 08 01 10 02 1a 01 61"},
        {Encoded<news::SystemMessageGrpc>("sequence_id: 'a' event_time_utc: 0 title {} message {} type: WARNING"),
         "0a 01 61 10 00 1a 00 22 00 28 01"},
        {Encoded<analytics::events::AnalyticsEvent>(
             "event_unique_id: 'a' event_name: 'b' properties {key: 'c' value: 'd'}"),
         "0a 01 61 12 01 62 1a 06 0a 01 63 12 01 64"},
    };
    // Both sides are text, so a new row must follow the form Encoded produces: two lowercase hex
    // digits for each byte, with single spaces between them and none at the ends.
    for (const auto& [encoded, bytes] : messages) {
        // The whole encoding is compared, so an additional, missing or reordered field fails as
        // surely as a wrong number. Nested lengths take part too: in 12 05 0a 03 0a 01 61 the 05,
        // 03 and 01 each count the bytes that follow at their level.
        EXPECT_EQ(encoded, bytes);
    }
}

// The rest of the party's, the chat's, the moderation's, the ratings' and the group search's messages, field by field,
// written by hand as the table above.
TEST(RoomAndSocialContracts, FieldNumbersOfEveryOtherMessage) {
    namespace rooms = matches::grouprooms;
    // Rows may share bytes because the wire carries no message name: a string 'a' in field 1 is 0a
    // 01 61 in TicketId as in UserGrpc. The row for timeLeftSeconds shows a double: 19 is field 3
    // as a 64-bit value (3 * 8 + 1), and 2.0 follows in little-endian order, which puts its 40
    // last. In user_classes the numbers are packed, so 12 02 01 02 is one tag, a length of two
    // bytes and both values. Enum values are given by name where the text has one, so the byte
    // pins the number behind it: REPORT_STATUS_DENY_TOTAL_7D must be 3.
    const std::pair<std::string, std::string_view> messages[]{
        {Encoded<party::group::SendInviteRequest>("target {user: 'a'} attachment {body: 'b'}"),
         "0a 03 0a 01 61 12 03 0a 01 62"},
        {Encoded<party::group::AcceptInviteRequest>("inviteGuid {guid: 'a'}"), "0a 03 0a 01 61"},
        {Encoded<party::group::AcceptInviteResponse>("status: GroupAlreadyFull"), "08 03"},
        {Encoded<party::group::GetGroupMembersResponse>("PlayerNotAttachedToGroup: true"), "08 01"},
        {Encoded<party::group::LeaveGroupResponse>("result: GroupNotFound"), "08 01"},
        {Encoded<party::match::SendInvitesToGroupRequest>(
             "location {id: 5} attachment: 'a' locationTier: 2 locationRank: 3"),
         "0a 02 08 05 12 01 61 18 02 20 03"},
        {Encoded<party::match::SendInvitesToGroupResponse>(
             "status: LocationIsNotAllowed invalidUserGuids {guid: 'a'} timeLeftSeconds: 2"),
         "08 02 12 03 0a 01 61 19 00 00 00 00 00 00 00 40"},
        {Encoded<party::match::DeclineMatchInviteRequest>("inviteGuid {guid: 'a'} declineAttachment: 'b'"),
         "0a 03 0a 01 61 12 01 62"},
        {Encoded<party::chat::ChatChannelResponse>("error: NotInParty"), "08 02"},
        {Encoded<meta::chat::common::ChatMemberGrpc>("connection {}"), "0a 00"},
        {Encoded<moderation::common::UserGrpc>("user_guid: 'a'"), "0a 01 61"},
        {Encoded<moderation::moderators::public_::IsCurrentUserModeratorResponse>("moderator: true"), "08 01"},
        {Encoded<moderation::blocked::public_::IsCurrentUserBlockedResponse>("blocked: true"), "08 01"},
        {Encoded<moderation::reports::public_::CanSubmitReportRequest>("target_user_id: 'a'"), "0a 01 61"},
        {Encoded<moderation::reports::public_::CanSubmitReportResponse>("status: REPORT_STATUS_DENY_TOTAL_7D"),
         "08 03"},
        {Encoded<moderation::reports::public_::SubmitReportRequest>("target_user_id: 'a' comment: 'b'"),
         "0a 01 61 12 01 62"},
        {Encoded<moderation::reports::public_::SubmitReportResponse>("status: REPORT_STATUS_ALLOW"), "08 01"},
        {Encoded<ratings::GetTimeLeaderboardRequest>("floor_number: 3"), "08 03"},
        {Encoded<ratings::GetFloorLeaderboardByClassRequest>("user_class: 4"), "08 04"},
        {Encoded<ratings::GetAllRanksForUserRequest>("user_id: 'a' user_classes: [1, 2]"), "0a 01 61 12 02 01 02"},
        {Encoded<ratings::GetAllRanksForUserResponse>("ranks {user_class_id: 1 user_rank: 2}"), "0a 04 08 01 10 02"},
        {Encoded<ratings::ClassEntry>("user_class_id: 1 user_class_level: 2 user_class_rank: 3"), "08 01 10 02 18 03"},
        {Encoded<ratings::GetTimeLeaderboardResponse>("users {user_id: 'a'}"), "0a 03 0a 01 61"},
        {Encoded<ratings::GetFloorLeaderboardResponse>("users {user_id: 'a'}"), "0a 03 0a 01 61"},
        {Encoded<ratings::TimeLeaderboardEntry>("user_id: 'a'"), "0a 01 61"},
        {Encoded<rooms::LocationRules>("locations {LocationId: 1 Tier: 2 UserRank: 3}"), "0a 06 08 01 10 02 18 03"},
        {Encoded<rooms::TicketId>("id: 'a'"), "0a 01 61"},
        {Encoded<rooms::TicketStatus>("NotReady: true"), "18 01"},
        {Encoded<rooms::GroupRoomsConnectionParams>("ServerBuildId: 'a'"), "12 01 61"},
        {Encoded<rooms::TicketCount>("count: 7"), "08 07"},
    };
    // The messages were already encoded when the array was built, so this loop only compares, and
    // a row's position has no effect on its result.
    for (const auto& [encoded, bytes] : messages) {
        // Some messages are spread over both tables, each row covering other fields: TicketStatus
        // has Ready (12) and Canceled (20) above and NotReady (18) here, so a change to its
        // numbers may need edits in both.
        EXPECT_EQ(encoded, bytes);
    }
}

} // namespace
} // namespace Orvane::Services
