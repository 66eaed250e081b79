/*
 * Shows a class's talent in the info tooltip by handing the talent widget the two ids of the
 * tooltip data and the registries to look them up in. The state step decides whether the data is a
 * talent's, and the render step switches the root by that answer.
 */
#include "client/tooltips/talent_tooltip.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/tooltips/info_tooltip_notification_utils.h"

namespace Orvane::Client::Tooltips {

void TalentTooltipRootUIComponent::OnStateChanges() {
    {
        // The edit lives only in this block, so it has ended before internalState is read below.
        const auto edit = UpdateInternalState();
        edit->TooltipData =
            InfoTooltipNotificationUtils::GetTooltipData<UI::TalentTooltipData>(*currentState.InfoTooltipState);
        edit->IsActive = static_cast<bool>(edit->TooltipData);
    }
    // Without talent data TooltipData is empty and its ids cannot be read, so the widget is left
    // with its last state while the root is off.
    if (!internalState.IsActive) {
        return;
    }
    UpdateComponent(talentInfo, {.ClassId = internalState.TooltipData->ClassId,
                                 .ClassConfigRegistry = classConfigRegistry,
                                 .TalentVisualRegistry = classTalentVisualRegistry,
                                 .ConfigRegistry = classTalentConfigRegistry,
                                 .CategoryVisualRegistry = itemCategoryVisualRegistry,
                                 .TalentId = internalState.TooltipData->TalentId,
                                 .LocalizationProvider = localizationProvider});
}

void TalentTooltipRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
}

} // namespace Orvane::Client::Tooltips
