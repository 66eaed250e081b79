/*
 * Tests the compatibility check and the country lookup against test backends. The lookup asks
 * several datacenters at once, takes the first answer that names a country, shares and keeps it,
 * and falls back to the USA when none comes in time. Two backends with different countries reveal
 * which one answered.
 */
#include "platform/base/clock.h"
#include "platform/device/device.h"
#include "services/contracts/system.compatibility.pb.h"
#include "services/contracts/system.geo.public.pb.h"
#include "services/system/compatibility_service.h"
#include "services/system/geo_service.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

constexpr auto GetGeoInfo = system_::geo::public_::GeoPublicService::GetGeoInfo;

struct SystemServices : Testing::BackendTest {
    // France marks answers of the farther backend; the other one answers DE.
    SystemServices() { farther.Get<Testing::BackendBasics>().CountryCode = "FR"; }

    Testing::BackendBasics& basics = backend.Get<Testing::BackendBasics>();
    Testing::TestBackend farther;
    // Three addresses are given, yet the failure message in the tests below counts 2 datacenters.
    Ref<Model::IGeoService> geo = MakeRef<GeoServiceGrpcImpl>(
        std::vector<std::string>{farther.Address(), backend.Address(), "https://main.usa.orvane.example"});
};

TEST_F(SystemServices, CompatibilityTellsTheStoreLinkOnlyBeforeSignIn) {
    Device::Info().PlatformName = "Android";
    Device::Info().InstallerName = "some.store";
    const auto service = MakeRef<CompatibilityServiceGrpc>(connector);

    const CompatibilityResult before = Await(service->IsServerCompatibleAsync());
    EXPECT_TRUE(before.Compatible);
    EXPECT_EQ(before.StoreLink, basics.StoreLink);
    EXPECT_EQ(backend.LastRequest(system_::compatibility::Compatibility::IsCompatible).ShortDebugString(),
              R"(version: "1" platform: "Android" installer_name: "some.store")");

    basics.IsCompatible = false;
    const CompatibilityResult after = Await(service->CanEnterAsync());
    // An incompatible answer on this path carries the update link and no store link.
    EXPECT_FALSE(after.Compatible || after.StoreLink);
    EXPECT_EQ(after.UpdateUrl, basics.UpdateUrl);
}

TEST_F(SystemServices, TheFirstCountryWinsAndIsKept) {
    farther.Hold(GetGeoInfo);
    // This lookup is left running while the next call joins it. Both end with the one answer, and
    // a later call is complete at once because the country is kept.
    const auto first = geo->GetGeoInfoAsync();
    EXPECT_EQ(Await(geo->GetGeoInfoAsync())->ToString(), "CountryCode: DE; AllowGroupMatchMaking: True");
    EXPECT_EQ(Await(first)->Ip, "127.0.0.1");
    EXPECT_TRUE(geo->GetGeoInfoAsync().IsCompleted());
    EXPECT_EQ(backend.Calls(GetGeoInfo).size(), 1u);
    // The held call to the farther backend must end as well, and the clock shows that nobody
    // waited for a timeout.
    StepUntil([] { return GrpcChannel::CallsInFlight() == 0; });
    EXPECT_LT(Clock::RealTime(), 1);
}

TEST_F(SystemServices, AnAnswerWithoutACountryDoesNotEndTheLookup) {
    basics.CountryCode.clear();
    farther.Delay(GetGeoInfo, 3);
    // The near backend answers first but names no country, so the delayed FR wins.
    EXPECT_EQ(Await(geo->GetGeoInfoAsync())->CountryCode, "FR");
}

TEST_F(SystemServices, WithoutAnyCountryInTenSecondsItIsTheUsa) {
    const Testing::ExpectedLog gaveUp(LogLevel::Error, "Failed to get geo info from 2 datacenters");
    const Testing::ExpectedLog refused(LogLevel::Warning, "Exception getting geo info from ");
    backend.Fail(GetGeoInfo, StatusCode::PermissionDenied);
    farther.Hold(GetGeoInfo);

    EXPECT_EQ(Await(geo->GetGeoInfoAsync())->ToString(), "CountryCode: USA; AllowGroupMatchMaking: False");
    EXPECT_NEAR(Clock::RealTime(), 10, 0.2);
    // Only the backend that refused logs this warning; the one that stays silent does not.
    EXPECT_EQ(refused.Count(), 1);
}

// A start whose lookup was too slow is not kept in the fallback's country: the next call asks again and keeps what
// comes.
TEST_F(SystemServices, AFailedLookupIsNotKeptAndTheNextOneAsksAgain) {
    const Testing::ExpectedLog gaveUp(LogLevel::Error, "Failed to get geo info from 2 datacenters");
    backend.Hold(GetGeoInfo);
    farther.Hold(GetGeoInfo);
    EXPECT_EQ(Await(geo->GetGeoInfoAsync())->CountryCode, "USA");

    backend.Restore(GetGeoInfo);
    // The farther backend is still held, so DE can only come from a fresh request to the restored
    // one.
    EXPECT_EQ(Await(geo->GetGeoInfoAsync())->ToString(), "CountryCode: DE; AllowGroupMatchMaking: True");
    EXPECT_TRUE(geo->GetGeoInfoAsync().IsCompleted());
    EXPECT_EQ(gaveUp.Count(), 1);
}

} // namespace
} // namespace Orvane::Services
