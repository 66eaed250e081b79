/*
 * Opens, shows and closes a tooltip of texts and an icon through the store. Opening dispatches
 * data and target together, the state change copies both into the internal state, and rendering
 * fills the panel and then places it. A tap on the close area dispatches the clearing event, and
 * the panel hides when that change comes back.
 */
#include "client/tooltips/info_tooltip.h"

#include "core/store/store.h"

namespace Orvane::Client::Tooltips {

void ClientInfoTooltipUtils::ShowInfoTooltip(IStore& store, Ref<InfoTooltipData> data,
                                             Ref<UI::InfoTooltipTarget> target) {
    store.Dispatch(UI::InfoTooltipDataChangedEvent(std::move(target), data));
}

void InfoTooltipNotificationRootUIComponent::OnCreate() {
    closeArea->OnClick.Subscribe(this, [this] { store->Dispatch(UI::InfoTooltipClearedEvent{}); });
}

void InfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData = UI::InfoTooltipNotificationUtils::GetTooltipData<InfoTooltipData>(*currentState.InfoTooltip);
    edit->Target = currentState.InfoTooltip->Target;
    // Both are needed, since rendering dereferences the data and placing dereferences the target.
    edit->IsActive = edit->TooltipData && edit->Target;
}

void InfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const InfoTooltipData& data = *internalState.TooltipData;
    headerText->SetText(data.Header);
    descriptionText->SetText(data.Description);
    descriptionText->Owner().SetActive(!data.Description.empty());
    icon->Owner().SetActive(data.Icon.IsSet());
    icon->SetReference(data.Icon);
    PlaceAtTarget();
}

// The panel hangs from the point of a target anchored at its top, and stands on it otherwise.
void InfoTooltipNotificationRootUIComponent::PlaceAtTarget() {
    const UI::InfoTooltipTarget& target = *internalState.Target;
    const Transform& parent = *panel->ParentTransform();
    // The fourth component is 1 because this is a point, so the parent's position counts too.
    const Vector4 local = parent.WorldToLocal() * Vector4(target.Position, 1);
    const float height = panel->Size().y;
    // Half the height is right for a panel whose origin is at its middle. With a height of 200 and
    // a point at y 50, a Top anchor puts the middle at -50, so the panel spans -150 to 50;
    // otherwise it spans 50 to 250.
    const float lift = target.Anchor == UI::InfoTooltipTargetAnchor::Top ? -height / 2 : height / 2;
    panel->SetLocalPosition(Vector3(local.x, local.y + lift, 0));
}

} // namespace Orvane::Client::Tooltips
