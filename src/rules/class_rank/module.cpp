#include "rules/class_rank/module.h"

#include "configuration/registry/registration.h"
#include "rules/class_rank/experience_modifier_registries.h"

namespace Orvane::Rules {

void RegisterClassRankRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "client.core");
    registries.Add<ClassUpgradeExperienceModifiersPresetRegistry>("classUpgradeExperienceModifiersPresets",
                                                                  "ClassUpgradeExperienceModifiersPreset");
    registries.Add<ExperienceModifierRegistry>("experienceModifiers", "ExperienceModifier");
    registries.Add<ExperienceModifierVisualRegistry>("experienceModifiers", "ExperienceModifierVisual");
}

} // namespace Orvane::Rules
