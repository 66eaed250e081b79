/*
 * Sends analytics events to the backend and keeps a copy on disk until the backend has accepted
 * them. A new event is saved, sent and then deleted, while construction starts a separate pass
 * over the events that are still stored. Both paths share one sender and one storage. Failures end
 * as a log line or a false result, so the code that enqueued the event does not hear of them.
 */
#include "services/analytics/self_analytic_service.h"

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/device/data_folders.h"
#include "services/contracts/analytics.events.pb.h"

namespace Orvane::Services {
namespace {

namespace wire = analytics::events;

// Events wait here between runs, so under another name those already stored would not be found.
constexpr const char* QueueFolder = "self_analytics_event_queue";
constexpr int MaxEventsOnDisk = 500;

// Wraps a single event in a request that could carry several.
wire::SendEventsRequest RequestFor(const SelfAnalyticsEvent& event) {
    wire::SendEventsRequest request;
    wire::AnalyticsEvent& message = *request.add_events();
    message.set_event_unique_id(event.EventUniqueId);
    message.set_event_name(event.EventName);
    for (const auto& [name, value] : event.Properties) {
        // Inserting into the map does not overwrite, and second is false for a name already
        // present. The event's constructor adds event_time_utc_ms, so adding that name again ends
        // here. SendAsync catches the exception and returns false.
        if (!message.mutable_properties()->insert({name, value}).second) {
            throw ArgumentException("The property {0} is given twice", name);
        }
    }
    return request;
}

} // namespace

AnalyticsEventSenderGrpcImpl::AnalyticsEventSenderGrpcImpl(const ClusterConnector& gameClusterConnector,
                                                           std::string_view endpoint)
    : clusterConnector(MakeRef<ClusterConnector>(std::string(endpoint), ClusterConnector::UsualAttempts)) {
    // Nothing sets the token later, so the game's connector must have it by now if these calls are
    // to carry it.
    if (const auto& token = gameClusterConnector.GetUserToken()) {
        clusterConnector->SetUserToken(*token);
    }
}

Task<bool> AnalyticsEventSenderGrpcImpl::SendAsync(SelfAnalyticsEvent event, CancellationToken cancellation) {
    try {
        co_await clusterConnector->Call(wire::AnalyticsEventsService::SendEvents, RequestFor(event), cancellation);
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning("Failed to send analytics event {0}: {1}", event.EventName, error.what());
        co_return false;
    }
}

SelfAnalyticServiceImpl::SelfAnalyticServiceImpl(const ClusterConnector& clusterConnector,
                                                 CancellationToken cancellationToken, std::string_view endpoint)
    : SelfAnalyticServiceImpl(
          MakeRef<AnalyticsEventSenderGrpcImpl>(clusterConnector, endpoint),
          MakeRef<EventsPersistentStorageImpl>(DataFolders::Writable() / QueueFolder, MaxEventsOnDisk),
          std::move(cancellationToken)) {}

SelfAnalyticServiceImpl::SelfAnalyticServiceImpl(Ref<IAnalyticsEventSender> sender,
                                                 Ref<IEventsPersistentStorage> storage,
                                                 CancellationToken cancellationToken)
    : sender(std::move(sender)), storage(std::move(storage)), cancellationToken(std::move(cancellationToken)) {
    // Comes after the members are set, because the pass uses all three. Its task is not awaited,
    // so its own catch has to report failures.
    SendUnsentEvents();
}

Task<> SelfAnalyticServiceImpl::ProcessEventAsync(SelfAnalyticsEvent event) {
    try {
        // Saving comes first, so that an event whose send is cut short is still on disk.
        const bool isSaved = co_await storage->SaveEventAsync(event, cancellationToken);
        const bool isSent = co_await sender->SendAsync(event, cancellationToken);
        // Without a save there is no file to delete, and DeleteEvent would still lower the
        // storage's count. Saved but not sent, the file stays for the next start.
        if (isSaved && isSent) {
            storage->DeleteEvent(event);
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to process analytics event {0}: {1}", event.EventName, error.what());
    }
}

Task<> SelfAnalyticServiceImpl::SendUnsentEvents() {
    try {
        const std::vector<SelfAnalyticsEvent> events = co_await storage->LoadAllEventsSync();
        for (const SelfAnalyticsEvent& event : events) {
            // Checked before each send, so after a cancellation the remaining events keep their
            // files.
            if (cancellationToken.IsCancellationRequested()) {
                break;
            }
            // A failed send leaves its file in place and does not stop the pass.
            if (co_await sender->SendAsync(event, cancellationToken)) {
                storage->DeleteEvent(event);
            }
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to send persisted events: {0}", error.what());
    }
}

} // namespace Orvane::Services
