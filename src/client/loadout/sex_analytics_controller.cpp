/*
 * Remembers the player's sex at each screen state change that finds the customization screen
 * active, then compares it with the current one when the active screen is about to change.
 */
#include "client/loadout/sex_analytics_controller.h"

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Loadout {

void SexAnalyticsController::OnNotificationStateChanged(const StateChanged<Model::ScreenState>& /*changed*/) {
    if (screenState->ActiveScreen == Rules::ScreenType::Customization) {
        currentSex = playerState->Sex;
    }
}

void SexAnalyticsController::OnActiveNotificationChangedEvent(const Model::ActiveScreenChangedEvent& /*changed*/) {
    // Changing the sex and changing it back before leaving reports nothing, since only the two end
    // values are compared.
    if (screenState->ActiveScreen != Rules::ScreenType::Customization || playerState->Sex == currentSex) {
        return;
    }
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Sex, Analytics::AnalyticsEvents::Sex::SexChange,
              &AnalyticsControllerBase::NoAdditionalParameters);
}

} // namespace Orvane::Client::Loadout
