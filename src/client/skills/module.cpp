#include "client/skills/module.h"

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
}

} // namespace Orvane::Client::Skills
