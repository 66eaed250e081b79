#include <gmock/gmock.h>

#include "client/analytics/analytics_activators.h"
#include "core/store/store.h"
#include "model/geo/geo_service_interface.h"
#include "model/match/server_selection_state.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "platform/base/text/unicode.h"
#include "platform/device/device.h"
#include "support/analytics/analytics_lines.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Analytics {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Returns whatever answer holds at the time of the call, without waiting. While it is empty the
// country counts as unknown.
struct Geo final : Model::IGeoService {
    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override { co_return answer; }
    std::optional<Model::GeoInfo> answer;
};

struct StartAnalytics : Testing::ContainerTest {
    // The selection state starts with nothing chosen, which the first loading event reports as
    // cluster=not_selected.
    StartAnalytics() { store->Dispatch(InitializeState(MakeRef<Model::ServerSelectionState>())); }

    Ref<Testing::AnalyticsLines> analytics = MakeRef<Testing::AnalyticsLines>();
    Ref<Geo> geo = MakeRef<Geo>();
    // The user id is new in every run, so the expected text is built from this object and never
    // written out.
    Ref<Model::UserStorage> user = MakeRef<Model::UserStorage>(Model::UserAuthResult{.UserId = {Guid::New()}});
    Ref<Model::ISessionService> session = MakeRef<Model::SessionServiceImpl>();
};

TEST_F(StartAnalytics, ALoadingEventNamesTheChosenCentreOnceOneIsChosen) {
    // Builds a new activator for each event, so the second one meets the store as it is after the
    // choice of a centre.
    const auto send = [&] {
        SendAnalyticsEventActivator<Data>(
            nullptr, analytics, {.Group = "orvane_loading_start", .Name = "loading_start_0"}, store, user, session)
            .Activate();
    };
    send();
    store->Dispatch(Model::ServerSelectionSelectedEvent{.DataCenter = Core::DataCenter::ASIA});
    send();
    ASSERT_EQ(analytics->lines.size(), 2u);
    // The expected text stops at duration=, as the time itself changes from run to run.
    EXPECT_THAT(analytics->lines[0], StartsWith("orvane_loading_start event_id=loading_start_0 duration="));
    EXPECT_THAT(analytics->lines[0],
                HasSubstr(" cluster=not_selected userid=" + user->CurrentUserAuthResult.UserId.Guid.ToString()));
    EXPECT_THAT(analytics->lines[1], HasSubstr(" cluster=asia "));
    EXPECT_THAT(analytics->lines[1], HasSubstr(" session_id="));
}

TEST_F(StartAnalytics, ASignInIsALoginAndASignUpARegistrationWithTheInstallerOnlyWhenKnown) {
    struct Case {
        bool isRegister;
        std::string installer;
        std::optional<Model::GeoInfo> geo;
        std::string expected;
    };
    // At login an installer that is not recognised becomes unknown, while a registration with no
    // installer leaves the field empty. The country is part of the registration line only, with
    // Unknown in place of a missing answer.
    const Case cases[] = {
        {false,
         "com.android.vending",
         {},
         "orvane_application event_id=af_login installer=com.android.vending userid="},
        {false, "com.other.store", {}, "orvane_application event_id=af_login installer=unknown userid="},
        {true, "", {}, "orvane_application event_id=af_complete_registration installer= country_code=Unknown"},
        {true, "ru.vk.store", Model::GeoInfo{.CountryCode = "DE"},
         "orvane_application event_id=af_complete_registration installer=ru.vk.store country_code=DE platform="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        analytics->lines.clear();
        // Device information is shared by the whole process, so it is set for each case and
        // cleared after the loop, or the last installer would carry over into later tests.
        Device::Info().InstallerName = c.installer;
        geo->answer = c.geo;
        user->CurrentUserAuthResult.IsRegister = c.isRegister;
        SendLoginOrRegisterAnalyticsActivator activator(user, geo, analytics, session);
        const Task<> task = activator.ActivateAsync(CancellationTokenSource());
        // Checked before the lines are read, because an unfinished task would leave the list empty
        // for another reason.
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_EQ(analytics->lines.size(), 1u);
        EXPECT_THAT(analytics->lines[0], StartsWith(c.expected));
        if (c.isRegister) {
            // The device id is written in upper case, so the raw identifier would not match if it
            // held lower-case letters.
            EXPECT_THAT(analytics->lines[0], HasSubstr(" device_id=" + ToUpper(Device::UniqueIdentifier()) + " "));
        }
    }
    Device::Info().InstallerName.clear();
}

TEST_F(StartAnalytics, PurchasesCarryTheAttributionAndTheCountryButNoAdvertisingId) {
    PurchaseAnalyticsParametersActivator withoutGeo(geo, MakeRef<AttributionId>("NotSignedBuild"));
    const auto none = withoutGeo.ActivateAsync(CancellationTokenSource());
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result()->AttributionId, "NotSignedBuild");
    EXPECT_EQ(none.Result()->DeviceId, Device::UniqueIdentifier());
    // Without an answer from the geo service the language stays empty too. With one it is en
    // below, even though the country is FR.
    EXPECT_EQ(none.Result()->Language, "");
    EXPECT_EQ(none.Result()->AttStatus, Model::AppTrackingTransparencyStatus::Unknown);

    geo->answer = Model::GeoInfo{.CountryCode = "FR", .Ip = "10.1.2.3"};
    PurchaseAnalyticsParametersActivator withGeo(geo, MakeRef<AttributionId>("kit-id"));
    const auto some = withGeo.ActivateAsync(CancellationTokenSource());
    ASSERT_TRUE(some.IsCompleted());
    EXPECT_EQ(some.Result()->Country, "FR");
    EXPECT_EQ(some.Result()->Ip, "10.1.2.3");
    EXPECT_EQ(some.Result()->Language, "en");
    // Stays empty although the country and address are now known, since the geo answer has no part
    // in it.
    EXPECT_EQ(some.Result()->AdvertisingId, "");
    EXPECT_EQ(some.Result()->Level, 0);
}

} // namespace
} // namespace Orvane::Client::Analytics
