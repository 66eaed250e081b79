#include "rules/settings/module.h"

#include "configuration/registry/registration.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Rules {

void RegisterSettingsRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "client.core");
    registries.Add<VideoSettingsRegistry>("videoSettings", "VideoSettingsEntry");
    registries.Add<PlayerNameRegistry>("playerName", "PlayerNameEntry");
    registries.Add<PerformanceRegistry>("performanceAnalytics", "PerformanceRegistryEntry");
}

} // namespace Orvane::Rules
