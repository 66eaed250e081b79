/*
 * Runs the analytics queue against a scripted backend and real files, to show that an event stays
 * on disk until it has been sent and that the number of files is bounded. The first test stops one
 * service in the middle of a call and lets a second one on the same folder pick up what is left.
 * The second test works on the storage alone.
 */
#include <gtest/gtest.h>

#include "services/analytics/self_analytic_service.h"
#include "services/contracts/analytics.events.pb.h"
#include "support/backend/backend_test_fixture.h"
#include "support/device/temporary_device.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

constexpr auto SendEvents = analytics::events::AnalyticsEventsService::SendEvents;

// Bases are built in order, so the device exists before the backend and before folder is derived
// from it.
struct AnalyticsQueue : Testing::TemporaryDevice, Testing::BackendTest {
    const Path folder = *this / "self_analytics_event_queue";
};

TEST_F(AnalyticsQueue, SurvivesAKillAndADamagedFile) {
    backend.Answer(SendEvents, {});
    // A held call is recorded but gets no answer, so the first run is cancelled while its event is
    // still unconfirmed.
    backend.Hold(SendEvents);
    const CancellationTokenSource firstRun;
    const auto event = SelfAnalyticsEvent("won").AddProperty("level", "3");
    MakeRef<SelfAnalyticServiceImpl>(*connector, firstRun.Token(), backend.Address())->Enqueue(event);
    StepUntil([&] { return backend.Calls(SendEvents).size() == 1; });
    firstRun.Cancel();
    StepSeconds(0.1);
    EXPECT_TRUE(File::Read(folder / (event.EventUniqueId + ".json")).ends_with(R"({"Name":"level","Value":"3"}]})"));

    File::Write(folder / "0.json", R"({"EventUniq)");
    // Complete JSON, but its id is a path and not the file's name, and it is deleted like the
    // cut-off one.
    File::Write(folder / "1.json", R"({"EventUniqueId":"../other"})");
    const Testing::ExpectedLog damaged(LogLevel::Warning, "Deleting corrupted file.");
    backend.Restore(SendEvents);
    const auto service = MakeRef<SelfAnalyticServiceImpl>(*connector, CancellationToken(), backend.Address());
    StepUntil([&] { return File::ListFiles(folder).empty(); });
    EXPECT_EQ(damaged.Count(), 2);
    // The held call and the repeat; the damaged files led to no call.
    EXPECT_EQ(backend.Calls(SendEvents).size(), 2u);
    EXPECT_EQ(users.UserOf(backend.Calls(SendEvents).back()), user);
    EXPECT_EQ(backend.LastRequest(SendEvents).events(0).properties().at("level"), "3");

    service->Enqueue(SelfAnalyticsEvent("lost"));
    StepUntil([&] { return backend.Calls(SendEvents).size() == 3 && File::ListFiles(folder).empty(); });
}

TEST_F(AnalyticsQueue, DropsTheOldestBeyondItsLimit) {
    File::Write(folder / "z.json", "{}");
    // This file sorts last by name but is the oldest by write time, so its removal shows that age
    // decides.
    std::filesystem::last_write_time(folder / "z.json",
                                     std::filesystem::last_write_time(folder) - std::chrono::hours(1));
    const auto storage = MakeRef<EventsPersistentStorageImpl>(folder, 2);
    EXPECT_TRUE(Await(storage->SaveEventAsync(SelfAnalyticsEvent("a"), {})));
    EXPECT_TRUE(File::Exists(folder / "z.json"));
    EXPECT_TRUE(Await(storage->SaveEventAsync(SelfAnalyticsEvent("b"), {})));
    EXPECT_FALSE(File::Exists(folder / "z.json"));
    EXPECT_EQ(File::ListFiles(folder).size(), 2u);
}

} // namespace
} // namespace Orvane::Services
