/*
 * Checks how connectors are made from a configured address or a cluster name, how RouterConnector
 * repeats requests, and what a malformed token does. The backend gives an empty answer to
 * GetOrAdd, so a test scripts only the failures it wants.
 */
#include "platform/base/clock.h"
#include "services/contracts/user.device.pb.h"
#include "services/grpc/cluster_connector_factory.h"
#include "services/grpc/router_connector.h"
#include "support/backend/backend_test_fixture.h"
#include "support/device/temporary_device.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

constexpr auto GetOrAdd = user::device::DeviceMapper::GetOrAdd;

struct OtherConnectors : Testing::BackendTest {
    OtherConnectors() { backend.Answer(GetOrAdd, {}); }
};

TEST_F(OtherConnectors, TheAddressFileMayEndInALineBreak) {
    const Testing::TemporaryDirectory folder;
    // The variable names a folder inside the temporary one, because the address file is looked for
    // beside the data folder, not in it.
    const Testing::ScopedVariable data(DataFolders::ReadOnlyVariable, folder / "data");
    EXPECT_THAT(ClusterConnectorFactory::FromConfigFile,
                testing::ThrowsMessage<Exception>((folder / "server.url").string() + " not found."));

    File::Write(folder / "server.url", backend.Address() + "\r\n");
    const auto fromFile = ClusterConnectorFactory::FromConfigFile();
    EXPECT_EQ(fromFile->ToString(), "Address: " + backend.Address());
    Await(fromFile->Call(GetOrAdd));
    EXPECT_EQ(ClusterConnectorFactory::ConnectToEuCluster("north")->Address, "https://north.eu.orvane.example");
}

// Unlike ClusterConnector, the router repeats even NotFound, and its number counts repeats: 2
// gives three attempts. The two waits between them make 2 * 3 = 6 seconds. Of the five scripted
// failures the first request uses three; the second meets the other two and then succeeds, which
// makes six calls.
TEST_F(OtherConnectors, TheRouterRepeatsAnyFailureEveryThreeSeconds) {
    const Testing::ExpectedLog failures(LogLevel::Error, "NotFound");
    const auto router = MakeRef<RouterConnector>(backend.Address(), 2);
    const auto call = [](GrpcChannel& channel) { return channel.Call(GetOrAdd, "", {}); };

    backend.Fail(GetOrAdd, StatusCode::NotFound, {}, 5);
    EXPECT_THROW(Await(router->DoRequest<std::string>(call)), RpcException);
    EXPECT_EQ(failures.Count(), 3);
    EXPECT_NEAR(Clock::RealTime(), 6, 0.2);
    Await(router->DoRequest<std::string>(call));
    EXPECT_EQ(backend.Calls(GetOrAdd).size(), 6u);
}

TEST_F(OtherConnectors, ATokenThatCannotBeAHeaderFailsTheCallOnly) {
    // Setting the token does not throw; the line break is only refused when the token becomes a
    // header.
    connector->SetUserToken(Model::JWT("line\nbreak"));
    EXPECT_THROW(Await(connector->Call(GetOrAdd)), RpcException);
}

} // namespace
} // namespace Orvane::Services
