#pragma once

#include "services/analytics/events_storage.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// A setting of the build.
inline constexpr std::string_view AnalyticsEndpoint = "https://analytics.orvane.example";

class IAnalyticsEventSender : public virtual Object {
public:
    // Whether the backend accepted it. A cancelled send does not count.
    virtual Task<bool> SendAsync(SelfAnalyticsEvent event, CancellationToken cancellation) = 0;
};

class AnalyticsEventSenderGrpcImpl final : public IAnalyticsEventSender {
public:
    // Connects by itself, with the token that the game's connector has now.
    AnalyticsEventSenderGrpcImpl(const ClusterConnector& gameClusterConnector, std::string_view endpoint);

    Task<bool> SendAsync(SelfAnalyticsEvent event, CancellationToken cancellation) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

class ISelfAnalyticService : public virtual Object {
public:
    // Neither waits nor throws.
    virtual void Enqueue(SelfAnalyticsEvent event) = 0;
};

// Writes an event to disk, sends it, and deletes it once it has arrived. What is left is sent at the next start.
class SelfAnalyticServiceImpl final : public ISelfAnalyticService {
public:
    SelfAnalyticServiceImpl(const ClusterConnector& clusterConnector, CancellationToken cancellationToken,
                            std::string_view endpoint = AnalyticsEndpoint);
    SelfAnalyticServiceImpl(Ref<IAnalyticsEventSender> sender, Ref<IEventsPersistentStorage> storage,
                            CancellationToken cancellationToken);

    void Enqueue(SelfAnalyticsEvent event) override { ProcessEventAsync(std::move(event)); }

private:
    Task<> ProcessEventAsync(SelfAnalyticsEvent event);
    Task<> SendUnsentEvents();

    Ref<IAnalyticsEventSender> sender;
    Ref<IEventsPersistentStorage> storage;
    CancellationToken cancellationToken;
};

} // namespace Orvane::Services
