/*
 * Keeps analytics events on disk, one JSON file per event, and does its file work in jobs on one
 * background worker. The constructor posts the first job, which makes the folder and counts the
 * files already there. Saving raises that count and prunes by age at the limit, deleting lowers
 * it, and loading returns the readable events and removes the files it cannot read.
 */
#include "services/analytics/events_storage.h"

#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"
#include "platform/base/json/json.h"
#include "platform/base/log.h"

namespace Orvane::Services {
namespace {

// Catches its own failure, so a loop over several files goes on to the next one.
void DeleteQueueFile(const Path& path) {
    try {
        File::Delete(path);
    } catch (const std::exception& error) {
        Log::Warning("Fail delete file: {0}", error.what());
    }
}

// Throws on unreadable JSON as well as on a wrong id, and Load answers both by deleting the file.
// An event with the id abc is accepted only from abc.json.
SelfAnalyticsEvent ReadEvent(const Path& path) {
    auto event = FromJson<SelfAnalyticsEvent>(File::Read(path));
    // The id names the file to delete after the send, and that must be this one.
    if (event.EventUniqueId != path.stem().string()) {
        throw FormatException("The id of the event is not the name of its file");
    }
    return event;
}

} // namespace

EventsPersistentStorageImpl::EventsPersistentStorageImpl(Path path, int maxEventsOnDisk)
    : storagePath(std::move(path)), maxEventsOnDisk(maxEventsOnDisk) {
    // The jobs use the fields through this. The worker is declared last and so is destroyed first,
    // while the path and the count still exist.
    worker.Post([this] {
        File::CreateDirectories(storagePath);
        filesOnDiskCount = std::ssize(QueueFiles());
    });
}

Task<bool> EventsPersistentStorageImpl::SaveEventAsync(SelfAnalyticsEvent event, CancellationToken cancellation) {
    // Once it is asked for, the write is not called off: the events of the last frame wait for the next start.
    if (cancellation.IsCancellationRequested()) {
        co_return false;
    }
    // The path and the JSON are made before the job is handed over, so the worker never touches
    // the event itself.
    co_return co_await worker.Run([this, path = PathOf(event), json = ToJson(event)] { return Save(path, json); });
}

void EventsPersistentStorageImpl::DeleteEvent(const SelfAnalyticsEvent& event) {
    // The path is captured by value, as the caller's event may be gone when the job runs.
    worker.Post([this, path = PathOf(event)] {
        --filesOnDiskCount;
        DeleteQueueFile(path);
    });
}

Task<std::vector<SelfAnalyticsEvent>> EventsPersistentStorageImpl::LoadAllEventsSync() {
    return worker.Run([this] { return Load(); });
}

bool EventsPersistentStorageImpl::Save(const Path& path, const std::string& json) {
    try {
        File::Write(path, json);
        if (++filesOnDiskCount >= maxEventsOnDisk) {
            CleanupOldFiles();
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to save analytics event {0}: {1}", path.stem().string(), error.what());
        return false;
    }
}

std::vector<SelfAnalyticsEvent> EventsPersistentStorageImpl::Load() const {
    std::vector<Path> files;
    try {
        // If the listing fails, the list stays empty and the caller gets no events instead of an
        // exception.
        files = QueueFiles();
    } catch (const std::exception& error) {
        Log::Error("Failed to load analytics events: {0}", error.what());
    }
    std::vector<SelfAnalyticsEvent> events;
    for (const Path& file : files) {
        // Each file has its own try, so one bad file does not cost the events in the others.
        try {
            events.push_back(ReadEvent(file));
        } catch (const std::exception& error) {
            DeleteQueueFile(file);
            Log::Warning("Failed to load event from {0}: {1}. Deleting corrupted file.", file.string(), error.what());
        }
    }
    return events;
}

void EventsPersistentStorageImpl::CleanupOldFiles() {
    try {
        // A file is written once, so this is also when it was made.
        std::vector<std::pair<std::filesystem::file_time_type, Path>> oldest;
        for (const Path& file : QueueFiles()) {
            oldest.emplace_back(std::filesystem::last_write_time(file), file);
        }
        StableSortBy(oldest, [](const auto& file) { return file.first; });
        // Sorted by time, the oldest come first, and the cut leaves just those to delete: with a
        // limit of 500 and 503 files, the first 3. Below the limit the difference is negative, and
        // without the clamp to 0 it would turn into a huge unsigned size.
        oldest.resize(std::max<std::ptrdiff_t>(std::ssize(oldest) - maxEventsOnDisk, 0));
        for (const auto& [time, file] : oldest) {
            DeleteQueueFile(file);
        }
        Log::Warning("Cleaned up {0} old analytics events. Max limit: {1}", oldest.size(), maxEventsOnDisk);
    } catch (const std::exception& error) {
        Log::Error("Failed to cleanup old events: {0}", error.what());
    }
    // Counting afresh keeps files whose deletion failed in the count.
    filesOnDiskCount = std::ssize(QueueFiles());
}

std::vector<Path> EventsPersistentStorageImpl::QueueFiles() const {
    std::vector<Path> files = File::ListFiles(storagePath);
    // Other files in the folder are not counted, loaded or pruned.
    std::erase_if(files, [](const Path& file) { return file.extension() != ".json"; });
    return files;
}

} // namespace Orvane::Services
