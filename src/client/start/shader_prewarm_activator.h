#pragma once

#include "client/privacy/privacy_accept_check.h"
#include "core/container/activator.h"
#include "core/container/markers.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Client {

// Compiles the shader programs that the content lists for this device and quality before the first scene, a batch
// a frame, so that the loading bar moves while it works. It waits for the content and for the privacy terms.
class ShaderPrewarmActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    static constexpr int BatchSize = 50;

    ShaderPrewarmActivator(Ref<Rules::VideoSettingsRegistry> videoSettings, Ref<Core::ContentInitialized> content,
                           Ref<Privacy::PrivacyAcceptCheckActivator::Completed> privacyAccepted);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Preload Shaders"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.2f; }

private:
    Task<> WarmUpAsync(CancellationToken cancellation);

    Ref<Rules::VideoSettingsRegistry> videoSettings;
    float progress = 0;
};

} // namespace Orvane::Client
