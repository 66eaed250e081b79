#pragma once

#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/image.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Skills {

struct SkillCurrentState {
    const Battle::SkillVisualEntry* SkillVisualConfig = nullptr;
    const Battle::FractionVisualEntry* FractionEntry = nullptr;
};

// The icon of a skill in the colours of its class's fraction; a skill without a look shows the unknown icon.
class SkillUIComponent final : public UI::UIComponent<SkillCurrentState> {
    void OnRender() override;

    Handle<Canvas::Image> skillBorder;
    Handle<Canvas::Image> skillGlow;
    Handle<UI::ContentImage> skillIcon;
    Color unknownColor = Color(1, 1, 1, 1);
    Color unknownBorderColor = Color(1, 1, 1, 1);
    AssetReference unknownIcon;

    ORVANE_FIELDS(skillBorder, skillGlow, skillIcon, unknownColor, unknownBorderColor, unknownIcon)
};

} // namespace Orvane::Client::Skills
