/*
 * Shows the count of energy keys and a countdown to the next one. OnStateChanges derives both from
 * the energy state, the registry and the clock, gives the timer its own state and writes the
 * internal state; OnRender then draws from the internal state alone. While keys are missing, each
 * pass schedules the next one.
 */
#include "client/energy_keys/energy_keys_preview.h"

#include "client/energy_keys/energy_keys_utils.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::EnergyKeys {

void EnergyKeysPreviewUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The owner may leave the callback unset; a click then does nothing.
        if (currentState.OnClick) {
            currentState.OnClick(rootRect);
        }
    });
}

void EnergyKeysPreviewUIComponent::OnStateChanges() {
    // Until these three sources are there nothing is computed, and the internal state keeps its
    // former values.
    if (!currentState.EnergyState || !currentState.EnergyKeysRegistry || !currentState.TimeProvider) {
        return;
    }
    const Rules::EnergyKeysRegistry& registry = *currentState.EnergyKeysRegistry;
    const DateTime now = currentState.TimeProvider->Current();
    const int keys = EnergyKeysUtils::GetTotalKeys(*currentState.EnergyState, now, registry);
    const int maxKeys = registry.GetSingleton().MaxKeys;
    // With 3 of 5 keys the timer runs; with 5 of 5 it is hidden and no update is scheduled.
    const bool isTimerActive = keys < maxKeys;
    const TimeSpan next = EnergyKeysUtils::GetTimeToNextKey(currentState.EnergyState, now, registry);
    const DateTime end = currentState.TimeProvider->Current() + next;
    UpdateComponent(timerToNextKey, {.IsActive = isTimerActive,
                                     .TimeProvider = currentState.TimeProvider,
                                     .EndTime = end,
                                     .Revision = currentState.PlayerTimeState.Revision,
                                     .LocalizationProvider = currentState.LocalizationProvider});
    *UpdateInternalState() = {
        .CurrentKeys = keys, .MaxKeys = maxKeys, .IsTimerActive = isTimerActive, .NextUpdateTime = end};
    // The count grows with time alone, with no change of the stored state to announce it, so the
    // update is timed for the moment the next key is due.
    if (isTimerActive) {
        ScheduleUpdate(static_cast<float>(next.TotalSeconds()));
    }
}

void EnergyKeysPreviewUIComponent::OnRender() {
    try {
        keysText->SetText(FormatText(keysFormat, internalState.CurrentKeys, internalState.MaxKeys));
    } catch (const FormatException&) {
        // A format that cannot be applied is shown as it stands, instead of letting the exception
        // leave the render.
        keysText->SetText(keysFormat);
    }
    timerRoot->SetActive(internalState.IsTimerActive);
}

} // namespace Orvane::Client::EnergyKeys
