#include "rules/settings/module.h"

#include "configuration/registry/registration.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Rules {

void RegisterSettingsRuleTypes(Module& module) {
    Configuration::AddRegistry<VideoSettingsRegistry>(module, "client.core", "videoSettings", "VideoSettingsEntry");
    Configuration::AddRegistry<PlayerNameRegistry>(module, "client.core", "playerName", "PlayerNameEntry");
    Configuration::AddRegistry<PerformanceRegistry>(module, "client.core", "performanceAnalytics",
                                                    "PerformanceRegistryEntry");
}

} // namespace Orvane::Rules
