/*
 * Shows the state of the event queue as an icon and colour, and the battery as a progress bar. The
 * ping widget first settles whether it is visible at all and then picks its images; the battery
 * widget passes its values on to a child component.
 */
#include "client/battle_hud/status_widgets.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Client::HUD {

using Pressure = Model::EventQueueState::Pressure;

void PingUIComponent::OnRender() {
    // With no queue state yet, the pressure counts as Ok.
    const Pressure pressure = currentState.EventQueueState ? currentState.EventQueueState->QueuePressure : Pressure::Ok;
    // The comparison relies on the enum's order, with Ok below MidPressure. Either flag hides the
    // widget at Ok.
    const bool hidden = (disableWhenNormalPing && pressure < Pressure::MidPressure) ||
                        (disableWhenLocalPlay && pressure == Pressure::Ok);
    toggler->SetVisible(!hidden);
    if (hidden) {
        return;
    }
    // The background has two looks: pressure short of a lost connection keeps the normal one.
    background->SetReference(pressure == Pressure::NoConnection ? connectionProblemIcon : normalPingIcon);
    switch (pressure) {
    case Pressure::NoConnection:
        connectionIcon->SetReference(connectionProblemIcon);
        connectionIcon->SetColor(connectionProblemColor);
        return;
    case Pressure::HighPressure:
        connectionIcon->SetReference(veryHighPingIcon);
        connectionIcon->SetColor(veryHighPing);
        return;
    case Pressure::MidPressure:
        connectionIcon->SetReference(highPingIcon);
        connectionIcon->SetColor(highPing);
        return;
    default:
        connectionIcon->SetReference(normalPingIcon);
        connectionIcon->SetColor(normalPing);
        return;
    }
}

void BatteryUIComponent::OnStateChanges() {
    // The level is a fraction of 1, so 0.4 fills the bar to 40 percent.
    UpdateComponent(
        progressUIComponent,
        {.PlayerState = currentState.PlayerState, .CurrentValue = currentState.BatteryLevel, .MaxValue = 1});
}

} // namespace Orvane::Client::HUD

ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::PingUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::BatteryUIComponent)
