/*
 * Warms up a collection of graphics states in batches during loading. ActivateAsync runs
 * WarmUpAsync, which picks the config for this device, loads its collection and compiles a batch
 * per frame, updating the progress that the loading bar reads. Finding no config, an empty
 * collection or a batch without result ends the work early with a warning, and the start goes on.
 */
#include "client/start/shader_prewarm_activator.h"

#include <algorithm>

#include "core/content/content_extensions.h"
#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "platform/render/graphics_state_collection.h"
#include "rules/settings/shader_warmup_selection.h"

namespace Orvane::Client {

// The two unnamed parameters are not stored: asking for them makes this activator wait until the
// content and the privacy step are done.
ShaderPrewarmActivator::ShaderPrewarmActivator(Ref<Rules::VideoSettingsRegistry> videoSettings,
                                               Ref<Core::ContentInitialized>,
                                               Ref<Privacy::PrivacyAcceptCheckActivator::Completed>)
    : videoSettings(std::move(videoSettings)) {}

Task<> ShaderPrewarmActivator::ActivateAsync(DependencyTree&, CancellationTokenSource cancellation) {
    co_await WarmUpAsync(cancellation.Token());
    // WarmUpAsync may return early with the progress still at 0, so it is set to full here for
    // those paths too.
    progress = 1;
}

Task<> ShaderPrewarmActivator::WarmUpAsync(CancellationToken cancellation) {
    const std::vector<Rules::GraphicsStateCollectionConfig>& configs =
        videoSettings->GetSingleton().ShaderPrewarmConfigs;
    Rules::GraphicsStateCollectionConfig config;
    if (!Rules::GraphicsStateCollectionUtils::TryGetConfig(std::span(configs), config)) {
        Log::Warning("Could not find shaders to prewarm for platform {0}",
                     Render::GraphicsStateCollection::DeviceTypeName);
        co_return;
    }
    const Ref<Render::GraphicsStateCollection> collection =
        co_await Core::ContentExtensions::LoadAssetSafeWithGCAsync<Render::GraphicsStateCollection>(config.Reference);
    const int total = collection->TotalGraphicsStateCount();
    if (total < 1) {
        Log::Warning("There are no graphics states to load from {0}", config.Reference.ToString());
        co_return;
    }
    int counter = 0;
    while (!collection->IsWarmedUp()) {
        // Programs compile on this thread, where the graphics context is: the batch is done when the call returns.
        collection->WarmUpProgressively(BatchSize);
        // If nothing at all has compiled after a batch, IsWarmedUp might never turn true, so the
        // loop gives up.
        if (collection->CompletedWarmupCount() < 1) {
            Log::Warning("Warm up job failed for {0}", config.Reference.ToString());
            co_return;
        }
        counter += BatchSize;
        // The counter grows by whole batches and can pass the total. With 120 states it gives
        // 50/120 = 0.42, then 0.83, then 150/120, which is clamped to 1.
        progress = std::clamp(static_cast<float>(counter) / static_cast<float>(total), 0.0f, 1.0f);
        co_await NextFrame(cancellation);
    }
}

} // namespace Orvane::Client
