/*
 * Registers the five UI component types of the skill change screen with a module.
 */
#include "client/class_skill_change/module.h"

#include "client/class_skill_change/class_skill_change_screen.h"
#include "client/skills/skill_view.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassSkillChange {

void RegisterClassSkillChangeTypes(Module& module) {
    // The list matches the component classes declared in the screen's header; the state structs
    // are not listed.
    module.Add<ClassSkillChangeSelectionUIComponent, ClassSkillChangeSelectionsContainerUIComponent,
               ClassSkillChangeSlotUIComponent, ClassSkillChangeSettingsUIComponent, ClassSkillChangeRootUIComponent>();
}

} // namespace Orvane::Client::ClassSkillChange
