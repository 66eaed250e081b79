#pragma once

#include "platform/base/async/background_worker.h"
#include "platform/base/file.h"
#include "services/analytics/self_analytics_event.h"

namespace Orvane::Services {

// The events that are not known to have been delivered. Failures are logged, never thrown.
class IEventsPersistentStorage : public virtual Object {
public:
    virtual Task<bool> SaveEventAsync(SelfAnalyticsEvent event, CancellationToken cancellation) = 0;
    virtual void DeleteEvent(const SelfAnalyticsEvent& event) = 0;
    virtual Task<std::vector<SelfAnalyticsEvent>> LoadAllEventsSync() = 0;
};

// A JSON file for each event. Beyond the limit, the oldest go.
class EventsPersistentStorageImpl final : public IEventsPersistentStorage {
public:
    EventsPersistentStorageImpl(Path storagePath, int maxEventsOnDisk);

    Task<bool> SaveEventAsync(SelfAnalyticsEvent event, CancellationToken cancellation) override;
    void DeleteEvent(const SelfAnalyticsEvent& event) override;
    Task<std::vector<SelfAnalyticsEvent>> LoadAllEventsSync() override;

private:
    Path PathOf(const SelfAnalyticsEvent& event) const { return storagePath / (event.EventUniqueId + ".json"); }

    // These run on the worker, which alone touches the count.
    bool Save(const Path& path, const std::string& json);
    std::vector<SelfAnalyticsEvent> Load() const;
    void CleanupOldFiles();
    std::vector<Path> QueueFiles() const;

    const Path storagePath;
    const int maxEventsOnDisk;
    std::ptrdiff_t filesOnDiskCount = 0;
    BackgroundWorker worker;
};

} // namespace Orvane::Services
