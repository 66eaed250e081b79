/*
 * Registers the settings registries with a module under the package "client.core", each with its
 * category and entry name.
 */
#include "rules/settings/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Rules {

void RegisterSettingsRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "client.core");
    registries.Add<VideoSettingsRegistry>("videoSettings", "VideoSettingsEntry");
    registries.Add<PlayerNameRegistry>("playerName", "PlayerNameEntry");
    registries.Add<PerformanceRegistry>("performanceAnalytics", "PerformanceRegistryEntry");
}

} // namespace Orvane::Rules

// VideoSettingsEntry is absent here because video_settings_registry.cpp holds its description;
// each type marked ORVANE_DESCRIBED_ONCE gets one place.
ORVANE_DESCRIBE_HERE(Orvane::Rules::PerformanceRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::PlayerNameRegistry::Entry)
