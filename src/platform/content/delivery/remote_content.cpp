/*
 * Passes download requests to a replaceable source and reports the free storage, with both
 * settings kept once per process. Until SetSource is called, the source is a local one that
 * reports zero bytes to fetch and hands out downloads that are already complete.
 */
#include "platform/content/delivery/remote_content.h"

#include "platform/base/process_state.h"
#include "platform/device/data_folders.h"

namespace Orvane::RemoteContent {
namespace {

// Complete from the start, so code that polls IsDone goes on at its first look. It holds nothing,
// so Release has nothing to do.
class CompletedDownload final : public DownloadOperation {
public:
    bool IsDone() const override { return true; }
    std::exception_ptr Error() const override { return nullptr; }
    float PercentComplete() const override { return 1; }
    void Release() override {}
};

// Everything is in the package.
class LocalContentSource final : public IRemoteContentSource {
public:
    Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference>) override { co_return 0; }
    Ref<DownloadOperation> DownloadDependenciesAsync(std::vector<AssetReference>) override {
        return MakeRef<CompletedDownload>();
    }
};

struct Settings {
    Ref<IRemoteContentSource> Source = MakeRef<LocalContentSource>();
    std::optional<std::int64_t> FreeMegabytes;
};

constexpr std::int64_t BytesInMegabyte = 1024 * 1024;

} // namespace

Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference> references) {
    return ProcessState::Get<Settings>().Source->GetDownloadSizeAsync(std::move(references));
}

Ref<DownloadOperation> DownloadDependenciesAsync(std::vector<AssetReference> references) {
    return ProcessState::Get<Settings>().Source->DownloadDependenciesAsync(std::move(references));
}

void SetSource(Ref<IRemoteContentSource> source) {
    // Must not be null, as both download functions call it unchecked. Operations handed out by the
    // earlier source are not touched.
    ProcessState::Get<Settings>().Source = std::move(source);
}

std::int64_t FreeStorageMegabytes() {
    // Tests whether a value was set, not whether it is nonzero, so a set value of 0 is reported as
    // a full device. Setting std::nullopt returns to the measured value.
    if (const auto megabytes = ProcessState::Get<Settings>().FreeMegabytes) {
        return *megabytes;
    }
    // Rounds down: 1,572,864 free bytes, one and a half megabytes, are reported as 1.
    return DataFolders::FreeBytes() / BytesInMegabyte;
}

void SetFreeStorageMegabytes(std::optional<std::int64_t> megabytes) {
    ProcessState::Get<Settings>().FreeMegabytes = megabytes;
}

} // namespace Orvane::RemoteContent
