/*
 * Passes the state of a row of skills down to its previews, and from each preview to its icon and
 * decorations, while a tap travels back up through the OnClick callbacks. The container fills one
 * view per skill; the preview looks up the visual entries for its icon and hands its own state
 * unchanged to the decorations, which turn it into localized text.
 */
#include "client/skills/skill_previews.h"

namespace Orvane::Client::Skills {

void SkillPreviewNameDecorationUIComponent::OnRender() {
    const Battle::SkillVisualEntry& visual = currentState.SkillVisualRegistry->Get(currentState.SkillId);
    nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.NameKeyId));
}

void SkillPreviewDescriptionDecoration::OnRender() {
    const Battle::SkillVisualEntry& visual = currentState.SkillVisualRegistry->Get(currentState.SkillId);
    descriptionText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.DescriptionKeyId));
}

void SkillPreviewUIComponent::OnCreate() {
    if (button) {
        // The lambda reads currentState at the tap, not at the subscription, so one subscription
        // serves later states with other callbacks.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    }
}

void SkillPreviewUIComponent::OnStateChanges() {
    // Either lookup may find nothing; SkillUIComponent then falls back to its unknown look.
    UpdateComponent(skillView, {.SkillVisualConfig = currentState.SkillVisualRegistry->TryGet(currentState.SkillId),
                                .FractionEntry = currentState.FractionVisualRegistry->TryGet(currentState.FractionId)});
    for (const Handle<SkillPreviewDecorationUIComponent>& decoration : decorations) {
        UpdateComponent(decoration, currentState);
    }
}

void SkillPreviewUIComponent::OnRender() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(currentState.IsDisabled ? 0.5f : 1.0f);
    }
}

void SkillPreviewsContainerUIComponent::OnStateChanges() {
    // The views are matched to the number of skills first, since the loop runs over views but uses
    // the same index in SkillIds.
    GetOrCreateItemViews(currentState.SkillIds.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const Core::SkillId skill = currentState.SkillIds[index];
        // No list means that nothing is disabled. For skills 1, 2, 3 with 2 in the list, only the
        // second preview is drawn at half alpha.
        const bool isDisabled = currentState.DisabledSkillIds && currentState.DisabledSkillIds->Contains(skill);
        UpdateComponent(views[index], {.SkillId = skill,
                                       .FractionId = currentState.FractionId,
                                       .IsDisabled = isDisabled,
                                       .OnClick = {this, &SkillPreviewsContainerUIComponent::OnPreviewClick},
                                       .LocalizationProvider = currentState.LocalizationProvider,
                                       .SkillVisualRegistry = currentState.SkillVisualRegistry,
                                       .FractionVisualRegistry = currentState.FractionVisualRegistry});
    }
}

} // namespace Orvane::Client::Skills
