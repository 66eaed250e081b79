/*
 * Fills two info tooltips, one for a class's progress and one for the energy keys. On a state
 * change each component asks the shared tooltip state for data of its own type and is active
 * exactly when it gets some. The class tooltip reads level and experience while rendering, using
 * the class id in that data. The keys tooltip does its work in the state change instead, so its
 * render step just switches the root.
 */
#include "client/tooltips/class_level_tooltips.h"

#include "client/energy_keys/energy_keys_utils.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_utils.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::Tooltips {

using EnergyKeys::EnergyKeysUtils::GetTimeToAllKeys;
using EnergyKeys::EnergyKeysUtils::GetTimeToNextKey;
using EnergyKeys::EnergyKeysUtils::GetTotalKeys;

void ClassLevelInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData =
        InfoTooltipNotificationUtils::GetTooltipData<ClassLevelTooltipData>(*currentState.InfoTooltipState);
    edit->IsActive = static_cast<bool>(edit->TooltipData);
}

void ClassLevelInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Core::ClassId classId = internalState.TooltipData->ClassId;
    const int level = Rules::ClassUtils::GetClassLevel(*currentState.PlayerClassState, classId);
    const int experience = Rules::ClassUtils::GetClassLevelExperience(*currentState.PlayerClassProgressState, classId);
    const Rules::ClassLevelExperienceEntry& entry =
        Rules::ClassUtils::GetLevelConfigByClass(*classLevelExperienceRegistry, classId, *classConfigRegistry);
    const int needed = Rules::GetNextLevelExperience(entry, level);
    // At the maximum level the bar reads as full, whatever the experience says. Below it,
    // experience is held between 0 and needed: 250 with 200 needed shows 200/200. The upper bound
    // is raised to at least 0 because std::clamp requires it not to be below the lower one.
    const int current = std::clamp(Rules::IsMaxLevel(entry, level) ? needed : experience, 0, std::max(needed, 0));
    experienceText->SetText(FormatText(experienceMask, current, needed));
    const int points = Rules::GetClassLevelUpStatPointsDelta(statLevelUpRegistry->GetSingleton(), level);
    statPointsText->SetText(std::to_string(points));
}

void EnergyKeysInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    {
        // The inner block ends the life of edit before internalState is read again below.
        const auto edit = UpdateInternalState();
        edit->TooltipData =
            InfoTooltipNotificationUtils::GetTooltipData<EnergyKeysTooltipData>(*currentState.InfoTooltipState);
        edit->IsActive = static_cast<bool>(edit->TooltipData);
    }
    if (!internalState.IsActive) {
        return;
    }
    // One reading of the clock serves the key count and both end times, so they agree with each
    // other.
    const DateTime now = timeProvider->Current();
    const Rules::EnergyKeysEntry& keysEntry = energyKeysRegistry->GetSingleton();
    const int keys = GetTotalKeys(*currentState.EnergyState, now, *energyKeysRegistry);
    // Holding more than the maximum also counts as full: 7 keys with a maximum of 5 hides the
    // timers.
    const bool isFull = keys >= keysEntry.MaxKeys;
    maxKeysRoot->SetActive(isFull);
    timersRoot->SetActive(!isFull);
    const UI::TimerCurrentState timer{.IsActive = !isFull,
                                      .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                      .Revision = currentState.PlayerTimeState.Revision,
                                      .LocalizationProvider =
                                          Ref<Configuration::ILocalizationProvider>(localizationProvider)};
    UI::TimerCurrentState next = timer;
    UI::TimerCurrentState all = timer;
    // When the keys are full the end times stay unset, and both timers are still updated below so
    // that they receive the inactive state.
    if (!isFull) {
        // The helper gives a duration and the timer wants a moment: 90 seconds left at 12:00:00
        // ends at 12:01:30.
        next.EndTime = now + GetTimeToNextKey(currentState.EnergyState, now, *energyKeysRegistry);
        all.EndTime = now + GetTimeToAllKeys(currentState.EnergyState, now, *energyKeysRegistry);
    }
    UpdateComponent(timerToNextKey, next);
    UpdateComponent(timerToAllKeys, all);
}

void EnergyKeysInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
}

} // namespace Orvane::Client::Tooltips
