/*
 * Draws a skill's icon, glow and border with two separate fallbacks: without a visual entry all
 * three take the unknown look, even if the fraction is known, and without a fraction only the glow
 * and border do.
 */
#include "client/skills/skill_view.h"

namespace Orvane::Client::Skills {

void SkillUIComponent::OnRender() {
    const Battle::FractionVisualEntry* fraction = currentState.FractionEntry;
    if (!currentState.SkillVisualConfig) {
        skillIcon->SetReference(unknownIcon);
        skillGlow->SetColor(unknownColor);
        skillBorder->SetColor(unknownBorderColor);
        return;
    }
    skillIcon->SetReference(currentState.SkillVisualConfig->IconPath);
    skillGlow->SetColor(fraction ? fraction->Color : unknownColor);
    skillBorder->SetColor(fraction ? fraction->SkillBorderColor : unknownBorderColor);
}

} // namespace Orvane::Client::Skills
