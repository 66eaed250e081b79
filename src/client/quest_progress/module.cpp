/*
 * Registers the shared quest progress types with a module, then hands the same module to
 * QuestsClientUtils for the controller types.
 */
#include "client/quest_progress/module.h"

#include "client/quest_progress/active_quests_provider.h"
#include "client/quest_progress/completed_quest_controller.h"
#include "client/quest_progress/quest_analytics_controller.h"
#include "client/quest_progress/quest_progress_controller_factory.h"
#include "client/quest_progress/quest_progress_controller_manager.h"
#include "client/quest_progress/quests_client_utils.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::QuestProgress {

void RegisterQuestProgressTypes(Module& module) {
    module.Add<QuestProgressControllerFactory, ActiveQuestsProvider, CompletedQuestController,
               QuestProgressControllerManager, QuestAnalyticsController>();
    // The types of quest controllers are kept out of the list above; they are registered through
    // this call.
    QuestsClientUtils::RegisterQuestControllerTypes(module);
}

} // namespace Orvane::Client::QuestProgress
