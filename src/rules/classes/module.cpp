#include "rules/classes/module.h"

#include "configuration/registry/registration.h"
#include "relay/codecs/record_codec.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/classes/class_talent_config_registry.h"

namespace Orvane::Rules {

void RegisterClassRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battle.core";
    AddRegistry<ClassConfigRegistry>(module, package, "classes", "ClassEntry");
    AddRegistry<ClassLevelExperienceRegistry>(module, package, "classLevelExperience", "ClassLevelExperienceEntry");
    AddRegistry<ClassTalentConfigRegistry>(module, package, "classtalents", "ClassTalentEntry");
    AddRegistry<ClassUpgradeExperienceRegistry>(module, package, "items", "ClassUpgradeExperience");
    AddRegistry<ClassQuestsRestrictionRegistry>(module, "client.core", "classes", "ClassQuestsRestriction");

    using ActiveClassCodec = Relay::RecordCodec<ActiveClass>;
    Relay::RegisterCodecs<ActiveClassCodec>();
}

} // namespace Orvane::Rules
