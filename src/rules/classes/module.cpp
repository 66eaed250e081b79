/*
 * Registers the class configuration tables and one codec with a module, then names entry types for
 * the description macro. Each registration ties a registry type to a package, a table name and an
 * entry type name, so these strings must agree with the configuration content.
 */
#include "rules/classes/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "relay/codecs/record_codec.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/classes/class_talent_config_registry.h"

namespace Orvane::Rules {

void RegisterClassRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.core");
    registries.Add<ClassConfigRegistry>("classes", "ClassEntry");
    registries.Add<ClassLevelExperienceRegistry>("classLevelExperience", "ClassLevelExperienceEntry");
    registries.Add<ClassTalentConfigRegistry>("classtalents", "ClassTalentEntry");
    registries.Add<ClassUpgradeExperienceRegistry>("items", "ClassUpgradeExperience");
    // The table name "classes" is used in both packages. The package and the entry type name tell
    // the two registrations apart, so ClassQuestsRestriction goes through its own
    // PackageRegistries object.
    Configuration::PackageRegistries(module, "client.core")
        .Add<ClassQuestsRestrictionRegistry>("classes", "ClassQuestsRestriction");

    using ActiveClassCodec = Relay::RecordCodec<ActiveClass>;
    Relay::RegisterCodecs<ActiveClassCodec>();
}

} // namespace Orvane::Rules

// These lines stand outside the namespace, so every type name is written out in full.
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassLevelExperienceRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassUpgradeExperienceRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassQuestsRestrictionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ClassTalentConfigRegistry::Entry)
