/*
 * Enters the types of class progress in the module it is given: the interface components, the two
 * controllers that copy a new name or sex to the player's unit, and the one that grants experience
 * for kills. The minimap visuals of units take another path, through the registries of a package.
 * The function keeps no state and no reference to the module.
 */
#include "client/class_progress/module.h"

#include "client/class_progress/class_description.h"
#include "client/class_progress/class_information.h"
#include "client/class_progress/class_parameters.h"
#include "client/class_progress/class_parameters_diagram.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/class_progress/class_talents.h"
#include "client/class_progress/kill_experience.h"
#include "client/class_progress/player_unit_sync.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::ClassProgress {

void RegisterClassProgressTypes(Module& module) {
    module.Add<ClassParametersDiagramUIComponent, ClassParametersContainerUIComponent, ClassParameterUIComponent>();
    module
        .Add<ClassDescriptionUIComponent, UnitClassTitleUIComponent, SelectClassButtonUIComponent,
             ClassUnlockRestrictionsContainerUIComponent, ClassUnlockRestrictionUIComponent, FractionIconUIComponent>();
    module.Add<ClassRankLockUIComponent>();
    module.Add<ClassTalentsContainerUIComponent, ClassTalentPreviewUIComponent, ClassTalentInfoUIComponent>();
    module.Add<NameChangeAuthoring, SexChangeAuthoring>();
    module.Add<UnitDeadExperienceController>();
    // The strings are plain text that the compiler does not check against the type, so renaming
    // the registry in code leaves them as they are.
    Configuration::PackageRegistries(module, "battle.render")
        .Add<UnitMinimapVisualRegistry>("units", "UnitMinimapVisual");
}

} // namespace Orvane::Client::ClassProgress

// Stands outside the namespaces, hence the full name, and answers ORVANE_DESCRIBED_ONCE in
// player_unit_sync.h.
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassProgress::UnitMinimapVisualRegistry::Entry)
