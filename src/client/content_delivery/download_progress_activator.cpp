/*
 * Holds a start-up step open by asking the download controller once per frame whether it is busy,
 * so the reported progress jumps from 0 to 1.
 */
#include "client/content_delivery/download_progress_activator.h"

#include "platform/base/async/waits.h"

namespace Orvane::Client::ContentDelivery {

Task<Ref<Model::DownloadCompleted>> DownloadProgressActivator::ActivateAsync(CancellationTokenSource) {
    progress = 0;
    while (downloadController->IsDownloading()) {
        co_await NextFrame();
    }
    progress = 1;
    co_return MakeRef<Model::DownloadCompleted>();
}

} // namespace Orvane::Client::ContentDelivery
