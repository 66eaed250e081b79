/*
 * Registers the preset, coefficient and visual registries of the experience modifiers in one
 * package, and is the place where their entry types are described.
 */
#include "rules/class_rank/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/class_rank/experience_modifier_registries.h"

namespace Orvane::Rules {

void RegisterClassRankRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "client.core");
    registries.Add<ClassUpgradeExperienceModifiersPresetRegistry>("classUpgradeExperienceModifiersPresets",
                                                                  "ClassUpgradeExperienceModifiersPreset");
    // The coefficient and the visual share a category and are told apart by the entry name.
    registries.Add<ExperienceModifierRegistry>("experienceModifiers", "ExperienceModifier");
    registries.Add<ExperienceModifierVisualRegistry>("experienceModifiers", "ExperienceModifierVisual");
}

} // namespace Orvane::Rules

// One line for each ORVANE_DESCRIBED_ONCE in experience_modifier_registries.h.
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassUpgradeExperienceModifiersPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ExperienceModifierRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ExperienceModifierVisualRegistry::Entry)
