#pragma once

#include "core/container/activator.h"
#include "model/flow/scene_loading.h"

namespace Orvane::Client::ContentDelivery {

// Lets the start-up wait for the downloads that are under way, and shows them on its progress.
class DownloadProgressActivator final : public ISingleDependencyAsyncActivator<Model::DownloadCompleted>,
                                        public IDependencyActivatorProgress {
public:
    explicit DownloadProgressActivator(Ref<Model::IDownloadController> downloadController)
        : downloadController(std::move(downloadController)) {}

    Task<Ref<Model::DownloadCompleted>> ActivateAsync(CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Download"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.05f; }

private:
    Ref<Model::IDownloadController> downloadController;
    float progress = 0;
};

} // namespace Orvane::Client::ContentDelivery
