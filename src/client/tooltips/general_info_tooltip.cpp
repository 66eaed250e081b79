/*
 * Covers both ends of a plain text tooltip. A tap on the target's button looks up the texts and
 * dispatches them with a position, and the notification component shows them once they arrive
 * through the tooltip state. The two share no pointer to each other, just the data type.
 */
#include "client/tooltips/general_info_tooltip.h"

#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tooltips {

void GeneralInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData = InfoTooltipNotificationUtils::GetTooltipData<InfoTooltipData>(*currentState.InfoTooltip);
    edit->IsActive = static_cast<bool>(edit->TooltipData);
}

void GeneralInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const InfoTooltipData& data = *internalState.TooltipData;
    headerRoot->SetActive(!data.Header.empty());
    // With an empty header the old text stays in place, hidden along with its root.
    if (!data.Header.empty()) {
        headerText->SetText(data.Header);
    }
    descriptionToggler->SetVisible(!data.Description.empty());
    descriptionText->SetText(data.Description);
    headerImage->SetReference(data.Icon);
}

void GeneralInfoTooltipTargetUIComponent::OnFirstFrame() {
    button->OnClick.Subscribe(this, &GeneralInfoTooltipTargetUIComponent::ShowTooltip);
}

void GeneralInfoTooltipTargetUIComponent::ShowTooltip() {
    const Canvas::RectTransform& rect = button->GetRect();
    // The fourth component is 0, so the matrix turns and scales the offset without adding the
    // button's position. On a button scaled by 2, an offset of (10, 0) becomes a world shift of
    // (20, 0, 0).
    const Vector3 shift = Vector3(rect.LocalToWorld() * Vector4(offset, 0, 0));
    const auto target = UI::InfoTooltipTarget::Beside(rect, shift);
    const auto data = MakeRef<InfoTooltipData>(localizationProvider->GetLocalizedString(headerId),
                                               localizationProvider->GetLocalizedString(descriptionId), headerIcon);
    // The target is passed ready made, because the overload taking a rectangle would drop the
    // shift.
    ClientInfoTooltipUtils::ShowInfoTooltip(*store, data, target);
}

} // namespace Orvane::Client::Tooltips
