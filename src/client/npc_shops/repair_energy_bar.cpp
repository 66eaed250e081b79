/*
 * Shows a smith's repair energy as text, as a progress bar and as a countdown to the next point.
 */
#include "client/npc_shops/repair_energy_bar.h"

#include "platform/base/exception.h"
#include "platform/base/text/format.h"

namespace Orvane::Client::NpcShops {

void NpcRepairEnergyBarUIComponent::OnStateChanges() {
    const Rules::RepairEnergyData& energy = currentState.RepairEnergyData;
    // The mask is an editable field, so it may be malformed; it is then shown as it stands. With
    // the default mask, 3 of 5 points read "3/5".
    try {
        energyText->SetText(FormatText(mask, energy.CurrentEnergy, energy.MaxEnergy));
    } catch (const FormatException&) {
        energyText->SetText(mask);
    }
    // A default DateTime means that no point is coming back, and the timer is hidden.
    const bool isRecovering = energy.RecoveryTimeToNext != DateTime();
    UpdateComponent(nextEnergyTimer, {.IsActive = isRecovering,
                                      .TimeProvider = currentState.TimeProvider,
                                      .EndTime = energy.RecoveryTimeToNext,
                                      .LocalizationProvider = currentState.LocalizationProvider});
    nextEnergyTimer->Owner().SetActive(isRecovering);
    UpdateComponent(progressBar, {.PlayerState = currentState.PlayerState,
                                  .CurrentValue = static_cast<float>(energy.CurrentEnergy),
                                  .MaxValue = static_cast<float>(energy.MaxEnergy)});
}

} // namespace Orvane::Client::NpcShops
