/*
 * Checks the notification stream: delivery in order, acknowledgment, reopening and cancellation,
 * and the stub that replaces it. Connect starts a service whose listener writes the number of each
 * greeting to heard, and waits until its stream is open. The tests then send batches through
 * server, or break the stream or the whole backend, and compare heard, the acknowledgments and the
 * logged restarts.
 */
#include "platform/base/clock.h"
#include "services/contracts/system.notification.public.pb.h"
#include "services/notifications/notification_service_grpc.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

using testing::ElementsAre;

constexpr auto GetNotifications = system_::notification::public_::NotificationPublicService::GetNotifications;
constexpr std::string_view GreetingId = "E3075140-A60F-4F1A-A7F8-CC33B8EE9BB4";
// The bytes of GreetingId with its first three groups reversed: E3075140 becomes 40 51 07 E3. None
// of them is zero, at which a string made from a literal would end.
const std::string GreetingBytes = "\x40\x51\x07\xE3\x0F\xA6\x1A\x4F\xA7\xF8\xCC\x33\xB8\xEE\x9B\xB4";

struct Greeting final : Model::INotification {
    int Number = 0;
    ORVANE_FIELDS(Number)
};

struct Notifications : Testing::BackendTest {
    Notifications() {
        TypeRegistry::AddModule("greetings", [](Module& module) { module.Add<Greeting>(GreetingId); });
    }

    void Listen(Model::INotificationService& service) {
        service.AddNotificationListener<Greeting>(
            [this](const Greeting& greeting) { heard.push_back(greeting.Number); });
    }

    // The listener is added before the wait, so nothing that comes over the new stream can arrive
    // unheard.
    Ref<NotificationServiceGrpcImpl> Connect() {
        auto service = MakeRef<NotificationServiceGrpcImpl>(connector, session, serializer, stop.Token());
        Listen(*service);
        StepUntil([&] { return server.OpenStreams() == 1; });
        return service;
    }

    // Doubled braces are literal ones for fmt, so Greet(1) carries {"Number":1}.
    static Testing::BackendNotifications::Notification Greet(int number) {
        return {GreetingBytes, fmt::format(R"({{"Number":{0}}})", number)};
    }

    // Call this right after the stream has ended. If the new stream were already counted in
    // before, the wait would be for the one after it.
    void ExpectReopenedAfterTwoSeconds() {
        const std::size_t before = backend.Calls(GetNotifications).size();
        const float start = Clock::RealTime();
        StepUntil([&] { return backend.Calls(GetNotifications).size() > before; });
        EXPECT_NEAR(Clock::RealTime() - start, 2, 0.2);
    }

    Testing::BackendNotifications& server = backend.Get<Testing::BackendNotifications>();
    Ref<Model::SessionServiceImpl> session = MakeRef<Model::SessionServiceImpl>();
    Ref<Core::JsonSerializer> serializer = MakeRef<Core::JsonSerializer>(Core::CoreSerializerOptions::CreateOptions());
    CancellationTokenSource stop;
    std::vector<int> heard;
};

TEST_F(Notifications, ArriveInOrderAndOnlyABadOneIsLost) {
    const Testing::ExpectedLog undecodable(LogLevel::Error, "Exception");
    const auto service = Connect();
    // The negative numbers tell the two listeners apart: 1, -1, 2 means that both hear one
    // greeting before either hears the next.
    service->AddNotificationListener<Greeting>([this](const Greeting& greeting) { heard.push_back(-greeting.Number); });

    // Three of the five can't be delivered: broken JSON, a null, and an id that no type is
    // registered for. Just two errors are logged for them, and the last greeting still arrives.
    server.SendBatch(
        user, {Greet(1), {GreetingBytes, "{"}, {GreetingBytes, "null"}, {Guid::New().ToByteString(), "{"}, Greet(2)});
    // An empty batch is acknowledged like the others, which makes three acknowledgments below.
    server.SendBatch(user, {});
    server.SendBatch(user, {Greet(3)});
    StepUntil([&] { return server.IsIdle() && heard.size() == 6; });
    EXPECT_THAT(heard, ElementsAre(1, -1, 2, -2, 3, -3));
    EXPECT_EQ(server.Acknowledgments, 3);
    EXPECT_EQ(undecodable.Count(), 2);
}

TEST_F(Notifications, TheStreamReopensHoweverItEnded) {
    const Testing::ExpectedLog restarts(LogLevel::Warning, "Restart notification cycle ");
    const auto service = Connect();

    server.CloseStreams(StatusCode::OK);
    ExpectReopenedAfterTwoSeconds();
    // An orderly end is followed by the same pause of two seconds as a failure, but without a
    // warning.
    EXPECT_EQ(restarts.Count(), 0);

    server.CloseStreams(StatusCode::PermissionDenied);
    ExpectReopenedAfterTwoSeconds();
    // An id that isn't 16 bytes long ends the stream, unlike a bad body. The greeting before it is
    // heard, the one after it is lost, and the restart is the second to be logged.
    server.SendBatch(user, {Greet(1), {"too short", "{}"}, Greet(2)});
    ExpectReopenedAfterTwoSeconds();
    EXPECT_EQ(restarts.Count(), 2);

    backend.Stop();
    // Two more warnings after the earlier two: the service goes on trying while the backend is
    // down.
    StepUntil([&] { return restarts.Count() == 4; });
    backend.Start();
    // Sent without waiting for a stream; the batch is delivered once the service has connected
    // again.
    server.SendBatch(user, {Greet(3)});
    StepUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre(1, 3));
    for (const auto& call : backend.Calls(GetNotifications)) {
        EXPECT_EQ(call.Header("sessionid"), session->GetCurrentSession().Guid.ToString());
    }
}

TEST_F(Notifications, ABatchInFlightWhenTheStreamBreaksComesOnceOnTheNext) {
    const Testing::ExpectedLog restarts(LogLevel::Warning, "Restart notification cycle ");
    const auto service = Connect();
    server.SendBatch(user, {Greet(1)});
    // The first batch is finished before the break, so it can't be among those in flight.
    StepUntil([&] { return server.IsIdle() && heard.size() == 1; });

    // The second batch is on its way when the connection breaks, and the third waits for the next stream.
    server.SendBatch(user, {Greet(2), Greet(3)});
    backend.Stop();
    server.SendBatch(user, {Greet(4)});
    StepUntil([&] { return restarts.Count() >= 1; });
    backend.Start();
    // At least four rather than exactly four, and then three more seconds, so that a repeated
    // greeting would show up in the comparison.
    StepUntil([&] { return server.OpenStreams() == 1 && server.IsIdle() && heard.size() >= 4; });
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(server.Acknowledgments, 3);
}

TEST_F(Notifications, TheSessionHeaderStaysWithTheStream) {
    const auto service = Connect();
    server.CloseStreams(StatusCode::OK);
    // One second is less than the pause of two before the stream reopens, so the next call goes
    // out while there is no stream.
    StepSeconds(1);

    constexpr auto SendTest = system_::notification::public_::NotificationPublicService::SendTestNotification;
    backend.Answer(SendTest, {});
    Await(connector->Call(SendTest));
    // The same peer means the same connection, so the missing header shows that the session id
    // belongs to the stream's call and not to the connection.
    EXPECT_EQ(backend.Calls(SendTest).at(0).Peer, backend.Calls(GetNotifications).at(0).Peer);
    EXPECT_EQ(backend.Calls(SendTest).at(0).Headers.Find("SessionId"), nullptr);
}

TEST_F(Notifications, CancellingEndsTheCycleAndFreesTheService) {
    // The handle doesn't keep the service alive, so it turns empty once the cancelled cycle has
    // let go.
    const Handle<NotificationServiceGrpcImpl> service = Connect();
    stop.Cancel();
    // Longer than the pause before a reopening, so a cycle that had survived would have made a
    // second call.
    StepSeconds(5);
    EXPECT_FALSE(service);
    EXPECT_EQ(server.OpenStreams(), 0);
    EXPECT_EQ(backend.Calls(GetNotifications).size(), 1u);
}

TEST_F(Notifications, TheStubDeliversACopyInALaterFrame) {
    const auto stub = MakeRef<NotificationServiceStub>(serializer);
    Listen(*stub);
    Greeting greeting;
    greeting.Number = 7;
    stub->AddNotificationFromServer(greeting);
    // Changed after it was handed over: hearing 7 in the next frame shows that the stub took a
    // copy.
    greeting.Number = 8;
    EXPECT_TRUE(heard.empty());
    StepFrame();
    EXPECT_THAT(heard, ElementsAre(7));
}

} // namespace
} // namespace Orvane::Services
