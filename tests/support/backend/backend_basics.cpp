/*
 * Registers handlers for a handful of small calls and answers them from public fields. The
 * handlers capture this object and read the fields at the time of a request, so a test can change
 * an answer in the middle of a run. Calls that concern a player find out who is calling through
 * BackendUsers; the presence call also passes the time on to the meta store, if there is one.
 */
#include "support/backend/backend_basics.h"

#include "platform/base/time/date_time.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/meta.moderators.public.pb.h"
#include "services/contracts/system.compatibility.pb.h"
#include "services/contracts/system.geo.public.pb.h"
#include "services/contracts/user.device.pb.h"
#include "services/contracts/user.online.public.pb.h"
#include "services/contracts/user.time.public.pb.h"
#include "state/player/last_online_time_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

BackendBasics::BackendBasics(TestBackend& backend) {
    // Handlers keep this reference, so the users must outlive them.
    const BackendUsers& users = backend.Get<BackendUsers>();

    // One handler serves both compatibility calls, so they cannot give different answers.
    const auto reportCompatibility = [this](const auto&, const BackendCall&) {
        system_::compatibility::CompatibleStatus status;
        status.set_compatible(IsCompatible);
        status.set_update_url(UpdateUrl);
        status.set_store_link(StoreLink);
        return status;
    };
    backend.Serve(system_::compatibility::Compatibility::IsCompatible, reportCompatibility);
    backend.Serve(system_::compatibility::Compatibility::CanEnter, reportCompatibility);

    backend.Serve(system_::geo::public_::GeoPublicService::GetGeoInfo, [this](const auto&, const BackendCall&) {
        system_::geo::public_::GetGeoInfoResponse response;
        // An empty country code is reported as no value, while the other fields are filled in
        // regardless.
        response.set_hasvalue(!CountryCode.empty());
        response.set_countrycode(CountryCode);
        response.set_allowgroupmm(true);
        response.set_ip("127.0.0.1");
        return response;
    });

    backend.Serve(user::device::DeviceMapper::GetOrAdd, [this, &users](const auto& request, const BackendCall& call) {
        users.UserOf(call);
        user::device::DeviceMapResponse response;
        // A new device gets the number of known devices plus one, counted before it is inserted:
        // the first gets 1, the second 2. For a known id try_emplace changes nothing and the old
        // key is returned. Removing entries from the map could make a key come up twice.
        response.set_key(DeviceKeys.try_emplace(request.device_id(), DeviceKeys.size() + 1).first->second);
        return response;
    });

    backend.Serve(meta::moderation::moderators::public_::ModeratorsService::IsCurrentUserModerator,
                  [this, &users](const auto&, const BackendCall& call) {
                      meta::moderation::moderators::public_::IsCurrentUserModeratorResponse response;
                      response.set_moderator(Moderators.contains(users.UserOf(call)));
                      return response;
                  });

    backend.Serve(matches::grouprooms::GroupRoomsMatchmaking::GetCountTickets, [this](const auto&, const BackendCall&) {
        matches::grouprooms::TicketCount count;
        count.set_count(GroupSearchers);
        return count;
    });

    backend.Serve(user::time::public_::TimeService::GetTime, [](const auto&, const BackendCall&) {
        google::protobuf::Timestamp now;
        now.set_seconds(DateTime::UtcNow().ToUnixSeconds());
        // The rest within the second is counted in ticks of 100 nanoseconds: a quarter of a second
        // is 2,500,000 ticks, or 250,000,000 nanoseconds. The largest result stays below one
        // billion and fits an int.
        now.set_nanos(static_cast<int>(DateTime::UtcNow().UtcTicks() % TimeSpan::TicksPerSecond * 100));
        return now;
    });

    backend.Serve(user::online::public_::OnlinePublicService::UpdateOnline,
                  [this, &users, &backend](const auto& session, const BackendCall& call) {
                      const Core::UserId user = users.UserOf(call);
                      user::online::public_::PreviousSessionGrpc previous;
                      // Indexing creates an empty entry for a user seen for the first time, and
                      // empty stands for no previous session, in which case the response's value
                      // stays unset.
                      std::string& online = OnlineSessions[user];
                      if (!online.empty()) {
                          previous.mutable_value()->set_guid(online);
                      }
                      // Overwrites the entry through the reference, so the old id must have been
                      // copied into the response before this.
                      online = session.guid();
                      // A player's friends tell from this time whether they are online; the player's own client has
                      // no use for a notice of it.
                      if (BackendMetaStore* meta = backend.Find<BackendMetaStore>()) {
                          meta->Change(user, {State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()}},
                                       BackendMetaStore::Notice::Withheld);
                      }
                      return previous;
                  });
}

} // namespace Orvane::Testing
