/*
 * Exercises the services around a user's account: the repeated presence update, the server's time
 * and the codes that move an account. Each test prepares the backend's answer or session first,
 * then checks what the client returns, throws or sends. The presence tests step simulated seconds
 * and count the updates, which come at the start and then every 10 seconds.
 */
#include "services/contracts/user.online.public.pb.h"
#include "services/contracts/user.reassign.pb.h"
#include "services/contracts/user.time.public.pb.h"
#include "services/meta_store/module.h"
#include "services/user/reassign_service.h"
#include "services/user/time_service.h"
#include "services/user/user_online_service.h"
#include "state/player/last_online_time_state.h"
#include "state/player/module.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

using Testing::MessageFrom;
using user::reassign::ReassignCodes;
constexpr auto UpdateOnline = user::online::public_::OnlinePublicService::UpdateOnline;

struct UserServices : Testing::BackendTest {
    // Called by each presence test only after it has set the backend's stored session, because the
    // service sends its first update without further prompting. The token lets a test end the
    // updates.
    void GoOnline() {
        online = MakeRef<UserOnlineServiceGrpcImpl>(connector, MakeRef<Model::SessionServiceImpl>(), stop.Token());
        online->OnUserLoggedInOnDifferentDevice.Subscribe([this] { ++takeovers; });
    }

    std::size_t Updates() const { return backend.Calls(UpdateOnline).size(); }

    Testing::BackendBasics& basics = backend.Get<Testing::BackendBasics>();
    CancellationTokenSource stop;
    Ref<IUserOnlineService> online;
    int takeovers = 0;
};

TEST_F(UserServices, PresenceTakesTheAccountOverAndStopsWhenItLosesIt) {
    const Testing::ExpectedLog changed(LogLevel::Warning, "Session has changed. Previous: ");
    basics.OnlineSessions[user] = Guid::New().ToByteString();
    GoOnline();
    StepSeconds(25);
    // Updates at 0, 10 and 20 seconds make three. The foreign session found at the start is taken
    // over and does not count as a loss.
    EXPECT_EQ(Updates(), 3u);
    EXPECT_EQ(takeovers, 0);

    basics.OnlineSessions[user] = Guid::New().ToByteString();
    StepSeconds(30);
    // The update at 30 seconds finds another session in place of its own, reports it once and is
    // the last; without the stop there would be six by now.
    EXPECT_EQ(Updates(), 4u);
    EXPECT_EQ(takeovers, 1);
}

TEST_F(UserServices, PresenceOutlastsErrorsUntilItIsCancelled) {
    basics.OnlineSessions[user] = Guid::New().ToByteString();
    // The first two updates fail, yet the third still goes out on schedule.
    backend.Fail(UpdateOnline, StatusCode::NotFound, {}, 2);
    GoOnline();
    StepSeconds(25);
    // A stored session that is not a GUID does not count as another device, so the updates at 30
    // and 40 seconds follow as usual.
    basics.OnlineSessions[user] = "no GUID";
    StepSeconds(20);
    EXPECT_EQ(Updates(), 5u);

    stop.Cancel();
    StepSeconds(15);
    EXPECT_EQ(Updates(), 5u);
    EXPECT_EQ(takeovers, 0);
}

// The friends of a player tell from the last online time that the backend keeps whether the player is online, so each
// presence update brings it up to date, though the player was seen long before.
struct PresenceWithStoredStates : UserServices {
    // The state types are registered before a test reads or changes the stored states.
    PresenceWithStoredStates() {
        TypeRegistry::AddModule("orvane.services.meta_store", &RegisterMetaStoreServiceTypes);
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
    }

    double SecondsSinceSeen() {
        const Ref<State::LastOnlineTimeState> seen =
            backend.Get<Testing::BackendMetaStore>().Get<State::LastOnlineTimeState>(user);
        return (DateTime::UtcNow() - seen->LastOnlineTime).TotalSeconds();
    }
};

TEST_F(PresenceWithStoredStates, EachUpdateMarksTheAccountAsJustSeen) {
    backend.Get<Testing::BackendMetaStore>().Change(
        user, {State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow() - TimeSpan::FromMinutes(18)}},
        Testing::BackendMetaStore::Notice::Withheld);
    GoOnline();
    StepSeconds(1);
    EXPECT_LT(SecondsSinceSeen(), 2) << "the first update left the account seen 18 minutes ago";
    StepSeconds(24);
    EXPECT_EQ(Updates(), 3u);
    // After 25 seconds the last update is about 5 seconds old. Had only the first one marked the
    // account, this would read about 25.
    EXPECT_LT(SecondsSinceSeen(), 10) << "the account reads as last seen at its first update";
}

TEST_F(UserServices, ServerTimeKeepsFractionsAndRefusesNonsense) {
    const auto timeFor = [&](const std::string& timestamp) {
        backend.Answer(user::time::public_::TimeService::GetTime, MessageFrom<google::protobuf::Timestamp>(timestamp));
        return Await(MakeRef<TimeServiceGrpcImpl>(connector)->GetServerTimeAsync());
    };
    // 86400 seconds are one day after the start of 1970, and the trailing 99 nanoseconds are
    // dropped from the result.
    EXPECT_EQ(timeFor("seconds: 86400 nanos: 500000099"), DateTime::Parse("1970-01-02T00:00:00.5Z"));
    EXPECT_THROW(timeFor("nanos: -1"), ArgumentOutOfRangeException);
    // This many seconds lead past the year 11000, beyond the year 9999 where a protobuf timestamp
    // ends.
    EXPECT_THROW(timeFor("seconds: 300000000000"), ArgumentOutOfRangeException);
}

TEST_F(UserServices, TransferCodesTellTheirFailuresApart) {
    const auto service = MakeRef<ReassignServiceGrpc>(connector);
    const auto create = [&](const std::string& answer) {
        backend.Answer(ReassignCodes::CreateCode, MessageFrom<user::reassign::CreateCodeResponse>(answer));
        return Await(service->CreateCodeAsync());
    };
    const auto apply = [&](const std::string& answer) {
        backend.Answer(ReassignCodes::ApplyCode, MessageFrom<user::reassign::ApplyCodeResponse>(answer));
        return Await(service->ApplyCodeAsync(" code "));
    };
    EXPECT_EQ(create("code: 'X1'"), "X1");
    EXPECT_EQ(create(""), "");
    // The error field counts by being present, even with the value 0; an answer without it and
    // without a code gives an empty string.
    EXPECT_THROW(create("error: 0"), ReassignServiceTemporarilyUnavailableException);
    EXPECT_TRUE(apply(""));
    // The code is sent exactly as typed, with its surrounding spaces.
    EXPECT_EQ(backend.LastRequest(ReassignCodes::ApplyCode).code(), " code ");
    EXPECT_THROW(apply("result: 1"), ReassignServiceCodeExpiredException);
    EXPECT_THROW(apply("result: 2"), ReassignServiceCodeNotFoundException);
    EXPECT_THROW(apply("result: 3"), ReassignServiceTemporarilyUnavailableException);
    // An empty answer above means success, 1 to 3 have their own exceptions, and a result outside
    // that range is rejected rather than taken for either.
    EXPECT_THROW(apply("result: 4"), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Services
