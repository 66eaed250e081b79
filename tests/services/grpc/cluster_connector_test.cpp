/*
 * Runs ClusterConnector against a test backend and judges it largely by what the backend recorded:
 * the headers, the number of attempts and the peer of the calls. A test scripts the backend with
 * Answer, Fail or Hold, starts its calls, and where it cancels, stops or resets, first steps until
 * the backend has seen them. The fixture's answer is what calls get once a limited number of
 * scripted failures is used up. The certificate test starts backends of its own, with certificates
 * made by the openssl tool.
 */
#include <cstdlib>
#include <set>

#include "platform/base/file.h"
#include "platform/base/process_state.h"
#include "services/contracts/system.compatibility.pb.h"
#include "support/backend/backend_test_fixture.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Services {
namespace {

using system_::compatibility::CompatibleStatus;
constexpr auto CanEnter = system_::compatibility::Compatibility::CanEnter;

struct Connector : Testing::BackendTest {
    Connector() {
        // True differs from the field's default, so a caller that sees it has read the backend's
        // answer and not an empty message.
        admitted.set_compatible(true);
        backend.Answer(CanEnter, admitted);
    }

    // Turns the outcome into a value that a table can list. Only RpcException is caught; another
    // kind of exception leaves this function and fails the test.
    static StatusCode FailureOf(const Task<>& call) {
        try {
            Await(call);
        } catch (const RpcException& failure) {
            return failure.Code;
        }
        return StatusCode::OK;
    }

    // Counts the distinct peers among all CanEnter calls so far. Two connections from one client
    // differ in their port, so the number only grows, and a connection that carried no CanEnter
    // call is not counted.
    std::size_t Connections() const {
        std::set<std::string> peers;
        for (const auto& call : backend.Calls(CanEnter)) {
            peers.insert(call.Peer);
        }
        return peers.size();
    }

    CompatibleStatus admitted;
};

TEST_F(Connector, StampsAFreshRequestIdAndTheLatestToken) {
    const auto fresh = MakeRef<ClusterConnector>(backend.Address(), 5);
    EXPECT_TRUE(Await(fresh->Call(CanEnter)).compatible());
    fresh->SetUserToken(Model::JWT("first"));
    Await(fresh->Call(CanEnter));
    fresh->SetUserToken(Model::JWT("second"));
    Await(fresh->Call(CanEnter));
    Await(fresh->CallWithoutHeaders(CanEnter));

    const auto calls = backend.Calls(CanEnter);
    EXPECT_EQ(calls[0].Headers.Find("authorization"), nullptr);
    EXPECT_EQ(calls[1].Header("authorization"), "Bearer first");
    EXPECT_EQ(calls[2].Header("authorization"), "Bearer second");
    // The joined string is empty only if both headers are.
    EXPECT_EQ(calls[3].Header("authorization") + calls[3].Header("requestid"), "");
    // Parsing and printing gives the same text back only if the header is a Guid in its usual
    // form.
    EXPECT_EQ(Guid::Parse(calls[0].Header("requestid")).ToString(), calls[0].Header("requestid"));
    EXPECT_NE(calls[0].Header("requestid"), calls[1].Header("requestid"));
    EXPECT_EQ(Connections(), 1u);
}

TEST_F(Connector, RetriesOnlyPassingFailuresUnderOneRequestId) {
    // The columns are the number given to the connector, the status and the attempts expected. The
    // number counts attempts, not repeats: 1 gives one call. It is bounded at both ends, as 0
    // still makes one call and 200 makes five.
    const std::tuple<int, StatusCode, std::size_t> cases[]{
        {5, StatusCode::Unavailable, 5},      {5, StatusCode::Internal, 5},        {5, StatusCode::DataLoss, 5},
        {5, StatusCode::DeadlineExceeded, 5}, {5, StatusCode::Unauthenticated, 1}, {5, StatusCode::NotFound, 1},
        {0, StatusCode::Unavailable, 1},      {1, StatusCode::Unavailable, 1},     {200, StatusCode::Unavailable, 5}};
    for (const auto& [allowed, status, attempts] : cases) {
        // The backend's record grows over the whole loop, so the attempts of one case are those
        // from this index on.
        const std::size_t before = backend.Calls(CanEnter).size();
        backend.Fail(CanEnter, status);
        EXPECT_EQ(FailureOf(MakeRef<ClusterConnector>(backend.Address(), allowed)->Call(CanEnter)), status);

        const auto calls = backend.Calls(CanEnter);
        ASSERT_EQ(calls.size() - before, attempts);
        EXPECT_EQ(calls[before].Header("RequestID"), calls.back().Header("RequestID"));
    }
    // Four failures and then the fixture's answer: the fifth attempt, the last one allowed,
    // succeeds and the caller learns nothing of the failures.
    backend.Fail(CanEnter, StatusCode::Unavailable, {}, 4);
    EXPECT_TRUE(Await(connector->Call(CanEnter)).compatible());
}

TEST_F(Connector, TurnsARejectedArgumentIntoItsErrorCodeAndDropsTheChannel) {
    // The backend fails once only, so the next call succeeds and shows by its peer that it did not
    // reuse the channel of the rejected one.
    backend.Fail(CanEnter, StatusCode::InvalidArgument, "4000", 1);
    EXPECT_THAT([&] { Await(connector->Call(CanEnter)); },
                testing::Throws<GrpcValidationException>(testing::Field(&GrpcValidationException::ErrorCode, "4000")));
    Await(connector->Call(CanEnter));
    EXPECT_EQ(Connections(), 2u);
}

TEST_F(Connector, KeepsTenIdleChannelsEachWithItsOwnConnection) {
    const auto callElevenAtOnce = [&] {
        // All eleven calls start before the first is awaited, so none can take over a channel that
        // another has given back. Awaiting them one by one would need a single connection.
        std::vector<Task<>> calls(11);
        std::ranges::generate(calls, [&] { return connector->Call(CanEnter); });
        std::ranges::for_each(calls, Await<void>);
    };
    callElevenAtOnce();
    EXPECT_EQ(Connections(), 11u);
    callElevenAtOnce();
    // Ten of the eleven channels were kept, so the second round opens one more: 11 + 1 = 12.
    EXPECT_EQ(Connections(), 12u);

    const auto inFlight = connector->Call(CanEnter);
    // Disposing the connector does not cut off a call that already holds a channel.
    connector->Dispose();
    EXPECT_TRUE(Await(inFlight).compatible());
}

TEST_F(Connector, EndsACancelledCallQuietly) {
    backend.Hold(CanEnter);
    const CancellationTokenSource source;
    const auto call = connector->Call(CanEnter, {}, source.Token());
    const auto request = connector->DoRequest<std::string>(
        [&](GrpcChannelWithMetadata& lent) { return lent.Channel->Call(CanEnter, "", lent.Metadata, source.Token()); },
        source.Token());
    // Both calls must have reached the backend before the cancellation, or it would not be tested
    // on running calls.
    StepUntil([&] { return backend.Calls(CanEnter).size() == 2; });

    source.Cancel();
    EXPECT_THROW(Await(call), OperationCanceledException);
    // The two entrances end differently: Call throws, whereas DoRequest gives the default value of
    // its result type, here an empty string.
    EXPECT_EQ(Await(request), "");
    EXPECT_THROW(Await(connector->Call(CanEnter, {}, source.Token())), OperationCanceledException);
}

TEST_F(Connector, FailsWhenTheBackendDiesMidCallAndWorksOnceItIsBack) {
    backend.Hold(CanEnter);
    const auto call = connector->Call(CanEnter);
    StepUntil([&] { return !backend.Calls(CanEnter).empty(); });
    backend.Stop();
    EXPECT_EQ(FailureOf(call), StatusCode::Unavailable);

    // The hold is lifted before the start, since the new call would otherwise wait for an answer
    // that does not come.
    backend.Restore(CanEnter);
    backend.Start();
    EXPECT_TRUE(Await(connector->Call(CanEnter)).compatible());
}

TEST_F(Connector, ShutsDownWithACallInFlight) {
    backend.Hold(CanEnter);
    const auto call = connector->Call(CanEnter);
    StepUntil([&] { return !backend.Calls(CanEnter).empty(); });
    ProcessState::Reset();
    EXPECT_TRUE(call.IsCanceled());
    EXPECT_EQ(GrpcChannel::CallsInFlight(), 0);
}

// Makes a self-signed certificate with a new key for a subject alternative name such as
// IP:127.0.0.1. The common name is the same for all, so only that name tells hosts apart. The
// files are read into the result while the temporary folder still exists. The openssl tool must be
// on the path.
Testing::ServerCertificate SelfSignedFor(std::string_view subject) {
    const Testing::TemporaryDirectory folder;
    const Path chain = folder / "chain.pem";
    const Path key = folder / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=backend "
        "-addext subjectAltName={0} -out '{1}' -keyout '{2}' 2>/dev/null",
        subject, chain.string(), key.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {File::Read(chain), File::Read(key)};
}

TEST_F(Connector, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
    const auto genuine = SelfSignedFor("IP:127.0.0.1");
    // Same name as the genuine one but another key, so trusting the genuine certificate does not
    // cover it.
    const auto impostor = SelfSignedFor("IP:127.0.0.1");
    const auto otherHost = SelfSignedFor("DNS:elsewhere.example");
    const std::tuple<Testing::ServerCertificate, std::string, StatusCode> cases[]{
        {genuine, genuine.Chain, StatusCode::OK},
        {impostor, genuine.Chain, StatusCode::Unavailable},
        {otherHost, otherHost.Chain, StatusCode::Unavailable},
        {genuine, "", StatusCode::Unavailable}};
    for (const auto& [shown, trusted, outcome] : cases) {
        Testing::TestBackend secure(shown);
        secure.Answer(CanEnter, admitted);
        ProcessState::Get<TransportSettings>().TrustedRoots = trusted;
        EXPECT_EQ(FailureOf(MakeRef<ClusterConnector>(secure.Address(), 0)->Call(CanEnter)), outcome);
        // A refused certificate ends the handshake before the request is sent, so the backend must
        // not have seen the call.
        EXPECT_EQ(secure.Calls(CanEnter).size(), outcome == StatusCode::OK ? 1u : 0u);
    }
}

} // namespace
} // namespace Orvane::Services
