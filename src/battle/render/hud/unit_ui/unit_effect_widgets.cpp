/*
 * Pushes unit effects and the PvP switch into canvas parts, skipping any part whose handle is
 * empty. The container turns a unit's effects into a flat list, asks for one view per entry, then
 * hands each view its icon, colour, stack and lifetime. A view passes the lifetime on to its
 * cooldown component when its state changes and draws the rest when it renders. The PvP switch
 * draws its lock from its state and sends clicks to the callback held there.
 */
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"

#include <string>

#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void UnitEffectUIComponent::OnStateChanges() {
    if (!cooldownComponent) {
        return;
    }
    UI::UpdateComponent(cooldownComponent, {.CooldownState = currentState.Lifetime,
                                            .HideCooldownText = hideCooldownText,
                                            .TimeProvider = currentState.TimeProvider});
}

void UnitEffectUIComponent::OnRender() {
    if (effectIcon) {
        effectIcon->SetReference(currentState.Icon);
    }
    if (effectIconBG) {
        effectIconBG->SetReference(currentState.Icon);
    }
    if (effectBG) {
        effectBG->SetColor(currentState.Color);
    }
    if (stackRoot) {
        // A single stack shows no number: a count of 1 hides the root, 2 shows it. The text below
        // is written either way.
        stackRoot->SetActive(currentState.StackCount > 1);
    }
    if (stackText) {
        stackText->SetText(std::to_string(currentState.StackCount));
    }
}

void UnitEffectContainerUIComponent::OnCreate() {
    // Up to sixteen effects fit before the reused list has to grow.
    effects.reserve(16);
}

void UnitEffectContainerUIComponent::OnStateChanges() {
    // Without the registry no icon or colour can be looked up, so zero views are requested instead
    // of keeping those of an earlier state.
    if (!currentState.EffectVisualConfigRegistry) {
        GetOrCreateItemViews(0);
        return;
    }
    const EffectVisualConfigRegistry& registry = *currentState.EffectVisualConfigRegistry;
    EffectUIUtils::ConvertEffects(currentState.Effects, registry, effects);
    GetOrCreateItemViews(CountOf(effects));
    // Views and effects are paired by position: the first view takes effects[0]. The index is
    // unchecked, so views must not outnumber the list, which is why the count is requested after
    // the conversion.
    int index = 0;
    for (UnitEffectUIComponent& view : views) {
        const EffectInfo& effect = effects[static_cast<std::size_t>(index++)];
        const EffectVisualEntry& visual = registry.Get(effect.EffectId);
        UI::UpdateComponent(view, {.Icon = visual.Icon,
                                   .Color = visual.Color,
                                   .StackCount = effect.StackCount,
                                   .Lifetime = effect.Lifetime,
                                   .TimeProvider = currentState.TimeProvider});
    }
}

void UnitUIEffectUIComponent::OnRender() {
    const bool isStacked = currentState.StackCount > 1;
    if (effectIcon) {
        effectIcon->SetReference(currentState.Icon);
    }
    if (effectBG) {
        effectBG->SetColor(currentState.Color);
    }
    if (stackBG) {
        stackBG->SetActive(isStacked);
    }
    if (stackText) {
        stackText->Owner().SetActive(isStacked);
        stackText->SetText(FormatText(stackMask, currentState.StackCount));
    }
}

void UnitPvPModeUIComponent::OnCreate() {
    if (!pvpButton) {
        return;
    }
    // Clearing first drops every earlier handler, so one click runs OnClicked once.
    pvpButton->OnClick.Clear();
    pvpButton->OnClick.Subscribe(this, [this] { OnClicked(); });
}

void UnitPvPModeUIComponent::OnRender() {
    if (activeIndicator) {
        activeIndicator->SetActive(currentState.IsActive);
    }
    if (lockRoot) {
        lockRoot->SetActive(currentState.IsLocked);
    }
    // While unlocked, the message and icon keep their last content, as only a locked switch fills
    // them.
    if (!currentState.IsLocked) {
        return;
    }
    if (messageText && currentState.LocalizationProvider) {
        const std::string& mask = currentState.LocalizationProvider->GetLocalizedString(pvpLockMessage);
        messageText->SetText(FormatText(mask, currentState.UnlockLevel));
    }
    if (fractionIcon && currentState.FractionVisualRegistry) {
        fractionIcon->SetReference(
            currentState.FractionVisualRegistry->Get(currentState.UnlockFractionId).ReputationIconReference);
    }
}

void UnitPvPModeUIComponent::OnClicked() {
    // The callback runs for a locked switch too, so its owner must tell the two cases apart. The
    // lock is read after it returns.
    if (currentState.OnClick) {
        currentState.OnClick();
    }
    if (currentState.IsLocked && messagePopupUIComponent) {
        messagePopupUIComponent->Show();
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitEffectUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitEffectContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitUIEffectUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitPvPModeUIComponent)
