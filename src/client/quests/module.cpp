#include "client/quests/module.h"

#include "client/quests/quest_package_activator.h"
#include "client/quests/quest_tracking_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Quests {

void RegisterQuestTypes(Module& module) {
    module.Add<QuestPackageActivator, QuestTrackingController>();
}

} // namespace Orvane::Client::Quests
