#include "rules/class_rank/module.h"

#include "configuration/registry/registration.h"
#include "rules/class_rank/experience_modifier_registries.h"

namespace Orvane::Rules {

void RegisterClassRankRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "client.core";
    AddRegistry<ClassUpgradeExperienceModifiersPresetRegistry>(
        module, package, "classUpgradeExperienceModifiersPresets", "ClassUpgradeExperienceModifiersPreset");
    AddRegistry<ExperienceModifierRegistry>(module, package, "experienceModifiers", "ExperienceModifier");
    AddRegistry<ExperienceModifierVisualRegistry>(module, package, "experienceModifiers", "ExperienceModifierVisual");
}

} // namespace Orvane::Rules
