#include "battle/render/hud/chat/unit_chat_bubbles.h"

#include "core/store/store.h"
#include "platform/base/time/time_span.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void UnitMessageUIComponent::Hide() {
    internalState.IsActive = false;
    if (viewToggler) {
        viewToggler->ForceSetVisible(false);
    }
}

// A unit that has said nothing shows no empty bubble.
void UnitMessageUIComponent::OnStateChanges() {
    if (!currentState.TimeProvider) {
        return;
    }
    internalState.DisableTime = currentState.TimeProvider->Current() + TimeSpan::FromSeconds(currentState.ShowDuration);
    internalState.IsActive = !currentState.MessageText.empty();
}

void UnitMessageUIComponent::OnRender() {
    if (messageText) {
        messageText->SetLiteral(currentState.MessageText);
    }
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

void UnitMessageUIComponent::OnFrame() {
    if (internalState.IsActive && currentState.TimeProvider &&
        !(currentState.TimeProvider->Current() < internalState.DisableTime)) {
        UpdateInternalState()->IsActive = false;
    }
}

// Settings that are not exactly one entry give the bubble no show time, and it stays off. Failing here would fail
// whoever defined the unit's id in its group, and with it the ids of the units after it.
void UnitMessageRootUIComponent::OnDefined() {
    internalState.ChatVisualEntry = chatVisualRegistry->Count() == 1 ? &chatVisualRegistry->GetSingleton() : nullptr;
}

void UnitMessageRootUIComponent::OnStateChanges() {
    static const UnitMessageState DefaultMessage;
    if (!messageComponent || !internalState.ChatVisualEntry) {
        return;
    }
    const UnitMessageState* found =
        currentState.UnitsMessageState ? currentState.UnitsMessageState->LastMessages.Find(*networkObjectId) : nullptr;
    const UnitMessageState& message = found ? *found : DefaultMessage;
    UI::UpdateComponent(messageComponent, {.MessageText = message.Text,
                                           .ShowDuration = internalState.ChatVisualEntry->UnitMessageShowDuration,
                                           .Revision = message.Time.Ticks(),
                                           .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
}

void ClearUnitMessageStateController::OnDisabled() {
    if (store) {
        store->Dispatch(InitializeState::Of<UnitsMessageState>());
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitMessageUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitMessageRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ClearUnitMessageStateController)

ORVANE_DESCRIBE_HERE(Orvane::Battle::ChatVisualRegistry::Entry)
