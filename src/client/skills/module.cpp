/*
 * Registers the skill components with the module: the skill view, its previews and their
 * decorations, the buttons, the controller that drops a blocked aim, and the authoring types for
 * aim and cast input. Each type's full declaration comes from the headers included here.
 */
#include "client/skills/module.h"

#include "client/skills/skill_block_utils.h"
#include "client/skills/skill_buttons.h"
#include "client/skills/skill_input_authoring.h"
#include "client/skills/skill_previews.h"
#include "client/skills/skill_view.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Skills {

void RegisterSkillTypes(Module& module) {
    module.Add<SkillUIComponent>();
    module.Add<SkillPreviewUIComponent>();
    module.Add<SkillPreviewsContainerUIComponent>();
    module.Add<SkillPreviewNameDecorationUIComponent>();
    module.Add<SkillPreviewDescriptionDecoration>();
    module.Add<SkillButtonUIComponent>();
    module.Add<SkillButtonsUIComponent>();
    module.Add<SkillBlockedController>();
    module.Add<PlayerSkillAimInputAuthoring>();
    module.Add<PlayerSkillCastInputAuthoring>();
}

} // namespace Orvane::Client::Skills
