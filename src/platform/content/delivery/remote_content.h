#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "platform/base/async/task.h"
#include "platform/content/asset_reference.h"

// Content that the installed package does not hold and that is downloaded before use. All content of this client is
// on the device, so the default source has nothing to download; a port, or a test, sets a source of its own.
namespace Orvane::RemoteContent {

// A running download of what some assets depend on. It is done once it succeeded or failed.
class DownloadOperation : public virtual Object {
public:
    virtual bool IsDone() const = 0;
    // The failure, once it has failed.
    virtual std::exception_ptr Error() const = 0;
    // From 0 to 1.
    virtual float PercentComplete() const = 0;
    // Lets go of what the download holds; it is not released by itself.
    virtual void Release() = 0;
};

class IRemoteContentSource : public virtual Object {
public:
    // In bytes: what is still to come of the assets and all they depend on. 0 when everything is on the device.
    virtual Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference> references) = 0;
    virtual Ref<DownloadOperation> DownloadDependenciesAsync(std::vector<AssetReference> references) = 0;
};

Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference> references);
Ref<DownloadOperation> DownloadDependenciesAsync(std::vector<AssetReference> references);

// Until the next reset of the process.
void SetSource(Ref<IRemoteContentSource> source);

// The free space of the storage that downloads go to, in whole megabytes; 0 or less when the system does not tell.
std::int64_t FreeStorageMegabytes();
// Stands for another device until the next reset.
void SetFreeStorageMegabytes(std::optional<std::int64_t> megabytes);

} // namespace Orvane::RemoteContent
