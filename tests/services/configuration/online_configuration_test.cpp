/*
 * Runs the client's configuration loading against a test backend and checks which set of configs
 * wins. The fixture ships a set with a day start of 3 in the embedded root, marked with the
 * backend's own version. A test then leaves the backend as it is, gives it another version with a
 * day start of 5, or starts without a connector. Start builds the dependency group, and DayStart
 * reads the outcome, so 3 or 5 tells where the configs came from.
 */
#include <gmock/gmock.h>

#include "configuration/core/core_registries.h"
#include "configuration/core/module.h"
#include "configuration/packages/config_activators.h"
#include "core/container/group_builder.h"
#include "services/configuration/configuration_loader_activator.h"
#include "services/configuration/grpc_configuration_loader.h"
#include "services/contracts/system.configuration.pb.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend_configuration/backend_configuration.h"
#include "support/configuration/memory_loader.h"
#include "support/device/temporary_device.h"

namespace Orvane::Services {
namespace {

using namespace Configuration;
using namespace system_::configuration;

constexpr auto GetFiles = ConfigurationProvider::GetConfigurationFiles;

struct OnlineConfiguration : Testing::BackendTest {
    OnlineConfiguration() {
        TypeRegistry::AddModule("orvane.configuration.core", &RegisterCoreConfigurationTypes);
        DefineNew<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions());
        // The member initializers below run before this body, so the read-only folder already
        // points into the temporary device and service is bound when the shipped set is written.
        PackageRoot::Embedded().WriteAllConfigs(service.Version, PackagesWithDayStart(3));
    }

    static PackageMap PackagesWithDayStart(int hour) {
        // Doubled braces are literal to fmt: an hour of 3 gives {"DayStartOffset": 3}.
        const std::string time = fmt::format(R"({{"DayStartOffset": {0}}})", hour);
        return {{{"core"}, {Testing::MakeConfig(-1, "time", "TimeEntry", time)}}, {{"maze"}, {}}, {{"shop"}, {}}};
    }

    Task<> Start(const Ref<ClusterConnector>& backendConnector) {
        DefineNew<AnonymousConnector>(backendConnector);
        const auto tree = MakeRef<DependencyTree>(*group);
        tree->Register<ConfigurationLoaderActivator>();
        for (const char* package : {"core", "maze", "shop"}) {
            tree->Register<LoadConfigsActivator>(package);
        }
        return GroupBuilder::BuildAsync(*tree, CancellationTokenSource());
    }

    int DayStart() const { return group->Cast<TimeRegistry>()->GetSingleton().DayStartOffset; }

    Testing::TemporaryDevice device;
    Testing::ScopedVariable readOnlyFolder{DataFolders::ReadOnlyVariable, device / "shipped"};
    Testing::BackendConfiguration& service = backend.Get<Testing::BackendConfiguration>();
};

TEST_F(OnlineConfiguration, ANewVersionIsDownloadedOnePackageAtATime) {
    service.Version = 900;
    service.Packages = PackagesWithDayStart(5);
    backend.Delay(GetFiles, 1);
    const Task<> start = Start(connector);
    for (std::size_t calls = 1; calls <= 3; ++calls) {
        StepUntil([&] { return backend.Calls(GetFiles).size() >= calls; });
        // Half a second falls inside the delay of each answer, so the next package must not have
        // been asked for yet. Requests sent side by side would show three calls in the first
        // round. The version stays unwritten even while the third answer is pending, so a stored
        // version stands for a whole set.
        StepSeconds(0.5);
        EXPECT_EQ(backend.Calls(GetFiles).size(), calls);
        EXPECT_FALSE(PackageRoot::Persistent().ReadVersion());
    }
    Await(start);
    EXPECT_EQ(DayStart(), 5);
    EXPECT_EQ(PackageRoot::Persistent().ReadVersion(), 900);
    for (const auto& [package, configs] : service.Packages) {
        EXPECT_EQ(PackageRoot::Persistent().ReadConfigs(package), configs);
    }
}

TEST_F(OnlineConfiguration, TheShippedVersionIsNotDownloaded) {
    Await(Start(connector));
    EXPECT_EQ(DayStart(), 3);
    EXPECT_TRUE(backend.Calls(GetFiles).empty());
}

TEST_F(OnlineConfiguration, LocalPlayAsksNobody) {
    Await(Start(nullptr));
    EXPECT_EQ(DayStart(), 3);
    EXPECT_TRUE(backend.Calls(ConfigurationProvider::GetConfigurationVersion).empty());
}

TEST_F(OnlineConfiguration, AFailedDownloadLetsTheNextOneThrough) {
    ConfigFilesResponse response;
    response.add_files()->set_config("no stream of any kind");
    backend.Answer(GetFiles, response);
    // The single failure is spent on the first request, and the second gets the unreadable answer
    // set above. The two exception types therefore tell the requests apart, and a refusal that
    // blocked the loader would keep the second from ending.
    backend.Fail(GetFiles, StatusCode::PermissionDenied, "", 1);
    const auto loader = MakeRef<GrpcConfigurationLoader>(connector);
    const auto refused = loader->GetConfigurationFiles({"core"});
    const auto damaged = loader->GetConfigurationFiles({"maze"});
    EXPECT_THROW(Await(refused), RpcException);
    EXPECT_THROW(Await(damaged), FormatException);
}

TEST(ConfigurationContract, HasThesePathsAndBytes) {
    EXPECT_EQ(std::string(GetFiles.Path), "/system.configuration.ConfigurationProvider/GetConfigurationFiles");
    EXPECT_EQ(std::string(ConfigurationProvider::GetConfigurationVersion.Path),
              "/system.configuration.ConfigurationProvider/GetConfigurationVersion");
    EXPECT_EQ(ParseMessage<ConfigFilesRequest>("\x0a\x04maze").packagename(), "maze");
    EXPECT_EQ(ParseMessage<ConfigsVersionResponse>("\x08\x07").version(), 7);
    // 0a 0b opens field 1 with 11 bytes: two for the id and three for each of the strings. The
    // letters s, n and z are no hex digits; one from a to f would be read as part of the escape
    // before it.
    const ConfigFile file = ParseMessage<ConfigFilesResponse>("\x0a\x0b\x08\x07\x12\x01s\x1a\x01n\x22\x01z").files(0);
    EXPECT_EQ(std::tuple(file.id(), file.category(), file.entry(), file.config()), std::tuple(7, "s", "n", "z"));
}

} // namespace
} // namespace Orvane::Services
