/*
 * Shows the running season on the global map while it has a target there. A state change chooses
 * the season, keeps a copy of it with the active flag, and fills the marks and the timer.
 * Rendering and the button's click work from that copy.
 */
#include "client/global_map/astral_tide/astral_tide_preview.h"

#include "model/flow/player_location_state_utils.h"

namespace Orvane::Client::GlobalMap {

void AstralTidePreviewElementUIComponent::OnRender() {
    icon->SetReference(currentState.Icon);
    valueText->SetText(currentState.Value);
}

void AstralTidePreviewUIComponent::OnCreate() {
    // The id is read at the moment of the click, so one subscription serves whichever season is
    // stored by then.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(internalState.AstralTideParameters.InformationId); });
}

// The season is taken at the moment that chooses the modifiers, so that inside a location it is the one played there.
void AstralTidePreviewUIComponent::OnStateChanges() {
    const DateTime requestTime = Model::PlayerLocationStateUtils::GetModifierReferenceTime(*currentState.PlayerLocation,
                                                                                           *currentState.TimeProvider);
    const Rules::AstralTideParameters* season =
        Rules::TryGetParametersByRequestTime(currentState.AstralTide->Seasons, requestTime);
    const bool isActive = season && currentState.GlobalMapNodeDataProvider->HasAstralTideTarget();
    {
        const auto edit = UpdateInternalState();
        edit->IsActive = isActive;
        edit->AstralTideParameters = season ? *season : Rules::AstralTideParameters();
    }
    // Past this return season is not null, because isActive includes that test; the timer below
    // relies on it. An inactive block keeps its old marks, which OnRender hides.
    if (!isActive) {
        return;
    }
    const auto& elements = currentState.AstralTideVisualRegistry->GetSingleton().PreviewElements;
    // The loop indexes elements by the number of views, so this call must leave as many views as
    // there are elements: three elements use indexes 0 to 2.
    GetOrCreateItemViews(static_cast<int>(elements.size()));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Icon = elements[index].Icon, .Value = elements[index].Value});
    }
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = currentState.TimeProvider,
                                       .EndTime = season->End,
                                       .LocalizationProvider = currentState.LocalizationProvider});
}

void AstralTidePreviewUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        labelText->SetText(
            currentState.LocalizationProvider->GetLocalizedString(internalState.AstralTideParameters.DescriptionId));
    }
}

} // namespace Orvane::Client::GlobalMap
