/*
 * Registers handlers on the test backend for global chat seats, chat bans, forced renames and user
 * reports, and keeps what came in where a test can read it. Seats come from a loopback relay that
 * the object owns. The seat map also decides who hears of a ban, so a player who has not asked for
 * a seat, or whose seat was dropped, is sent nothing. The handlers hold a pointer to the object,
 * which must therefore outlive the last call to them.
 */
#include "support/backend/backend_chat.h"

#include <fmt/format.h>

#include "services/contracts/meta.chat.public.pb.h"
#include "services/contracts/meta.moderation.chat.public.pb.h"
#include "services/contracts/meta.moderation.rename.public.pb.h"
#include "services/contracts/meta.moderation.reports.public.pb.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_users.h"
#include "support/backend/seat_wire.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace reports = meta::moderation::reports::public_;

// The ban notification of the moderation service.
constexpr std::string_view BanNotificationType = "1EE01706-B7AE-4C83-BA78-975AC75CFF7E";

// Only exactly 16 raw bytes are read as a GUID. Any other length, such as 0 or the 36 characters
// of a GUID in text form, gives a default user id.
Core::UserId UserOfBytes(const std::string& bytes) {
    return bytes.size() == 16 ? Core::UserId{Guid::FromBytes(std::string_view(bytes))} : Core::UserId();
}

} // namespace

BackendChat::BackendChat(TestBackend& backend) : backend(backend), relay(std::make_unique<LoopbackRelay>()) {
    backend.Serve(meta::chat::public_::ChatPublicService::CreateMemberInGlobalChat,
                  [this, &backend](const meta::chat::common::EmptyRequest&, const BackendCall& call) {
                      const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
                      const Relay::ConnectionParameters seat = relay->AddMember();
                      // The map keeps one seat per player: a repeated request puts the new seat in
                      // place of the old, and a later drop acts on the new one.
                      Seats[user] = seat;
                      meta::chat::common::ChatMemberGrpc member;
                      *member.mutable_connection() = WireOf(seat);
                      return member;
                  });
    using Moderation = meta::moderation::chat::public_::ChatModerationService;
    // The two ban calls differ only in the level that is sent on, 1 here and 4 for the next. The
    // ban itself is not stored, only announced.
    backend.Serve(Moderation::Ban, [this](const meta::moderation::common::UserGrpc& user, const BackendCall&) {
        Ban(UserOfBytes(user.user_guid()), 1);
        return meta::moderation::common::EmptyResponse();
    });
    backend.Serve(Moderation::Ban7Days, [this](const meta::moderation::common::UserGrpc& user, const BackendCall&) {
        Ban(UserOfBytes(user.user_guid()), 4);
        return meta::moderation::common::EmptyResponse();
    });
    backend.Serve(meta::moderation::rename::public_::ModerationRenameService::ForceRename,
                  [this](const meta::moderation::common::UserGrpc& user, const BackendCall&) {
                      Renamed.push_back(UserOfBytes(user.user_guid()));
                      return meta::moderation::common::EmptyResponse();
                  });
    // The answer does not depend on who asks or about whom, so a client is free to go on to the
    // submission.
    backend.Serve(reports::UserReportsService::CanSubmitReport,
                  [](const reports::CanSubmitReportRequest&, const BackendCall&) {
                      reports::CanSubmitReportResponse response;
                      response.set_status(reports::REPORT_STATUS_ALLOW);
                      return response;
                  });
    backend.Serve(reports::UserReportsService::SubmitReport,
                  [this, &backend](const reports::SubmitReportRequest& request, const BackendCall& call) {
                      Reports.push_back({.Reporter = backend.Get<BackendUsers>().UserOf(call),
                                         .Target = UserOfBytes(request.target_user_id()),
                                         .Comment = request.comment()});
                      reports::SubmitReportResponse response;
                      response.set_status(reports::REPORT_STATUS_ALLOW);
                      return response;
                  });
}

// Defined here because the header only forward-declares the relay, and destroying the owning
// pointer needs the complete type.
BackendChat::~BackendChat() = default;

void BackendChat::DropSeat(Core::UserId user) {
    // The relay is told first, as the erase destroys the seat that it is given. A user without a
    // seat changes nothing.
    if (const auto seat = Seats.find(user); seat != Seats.end()) {
        relay->DeleteMember(seat->second);
        Seats.erase(seat);
    }
}

Ref<Relay::NetworkClient> BackendChat::JoinAnotherMember() {
    return relay->Join();
}

void BackendChat::Ban(Core::UserId banned, int level) {
    // Doubled braces are format escapes for single ones: level 4 yields an object that starts with
    // "BanLevel": 4, followed by the user's GUID.
    const std::string json =
        fmt::format(R"({{"BanLevel": {0}, "User": {{"Guid": "{1}"}}}})", level, banned.Guid.ToString());
    for (const auto& [user, seat] : Seats) {
        backend.Get<BackendNotifications>().Send(user, Guid::Parse(BanNotificationType), json);
    }
}

} // namespace Orvane::Testing
