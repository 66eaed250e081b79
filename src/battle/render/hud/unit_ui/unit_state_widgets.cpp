/*
 * Drives the interaction ring, the knockdown countdown and the PvP icon of a unit. The interaction
 * widget decides in OnStateChanges whether it is active, and its OnRender relies on that result,
 * so the state step must come first. The knockdown widget feeds its countdown on a state change
 * and switches its root when it renders.
 */
#include "battle/render/hud/unit_ui/unit_state_widgets.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

// An interaction without a look of its own, or one that hides it, shows nothing.
void UnitInteractionUIComponent::OnStateChanges() {
    // Looked up again on every state change, so a new InteractionId never keeps the previous
    // entry. A missing registry gives null, which counts as inactive.
    internalState.InteractionVisual = currentState.InteractionVisualRegistry
                                          ? currentState.InteractionVisualRegistry->TryGet(currentState.InteractionId)
                                          : nullptr;
    // The null test must stay first, since HiddenView is read through the pointer.
    internalState.IsActive =
        internalState.InteractionVisual && currentState.IsLooting && !internalState.InteractionVisual->HiddenView;
    // Hiding has to happen here, because OnRender returns early when inactive.
    if (root) {
        root->SetVisible(internalState.IsActive);
    }
    if (internalState.IsActive && cooldownComponent) {
        UI::UpdateComponent(cooldownComponent, {.CooldownState = currentState.LootingTime,
                                                .HideCooldownText = hideCooldownText,
                                                .InvertProgressBar = invertCooldownBar,
                                                .TimeProvider = currentState.TimeProvider});
    }
}

void UnitInteractionUIComponent::OnRender() {
    // Being active guarantees a non-null visual, so the dereference below needs no check of its
    // own.
    if (!internalState.IsActive) {
        return;
    }
    const InteractionVisualConfigEntry& visual = *internalState.InteractionVisual;
    if (interactionIcon) {
        interactionIcon->SetReference(visual.Icon);
    }
    if (interactionBackground) {
        // An entry without a background switches the object off, so the one from an earlier
        // interaction does not linger.
        const bool hasBackground = visual.Background.IsSet();
        interactionBackground->Owner().SetActive(hasBackground);
        if (hasBackground) {
            interactionBackground->SetReference(visual.Background);
        }
    }
}

void UnitKnockdownUIComponent::OnStateChanges() {
    // Once the knockdown ends the countdown gets no more updates; OnRender hides the root instead.
    if (currentState.IsKnockdown && cooldownComponent) {
        UI::UpdateComponent(cooldownComponent, {.CooldownState = currentState.KnockdownState.Time,
                                                .IsPause = currentState.KnockdownState.IsPause,
                                                .UseServerTime = true,
                                                .HideCooldownText = true,
                                                .TimeProvider = currentState.TimeProvider});
    }
}

void UnitKnockdownUIComponent::OnRender() {
    if (knockdownRoot) {
        knockdownRoot->SetVisible(currentState.IsKnockdown);
    }
}

void UnitPVPIconUIComponent::OnRender() {
    if (pvpIcon) {
        pvpIcon->SetActive(currentState.IsPVPActive);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitInteractionUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitKnockdownUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitPVPIconUIComponent)
