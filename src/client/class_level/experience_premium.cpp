#include "client/class_level/experience_premium.h"

#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::ClassLevel {

void ClassExperiencePremiumController::OnAdded(const State::PlayerClassExperiencePremiumEndTimeChangedEvent&) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{
        .ActiveNotification = Rules::NotificationType::ClassExperiencePremiumActivated});
}

} // namespace Orvane::Client::ClassLevel
