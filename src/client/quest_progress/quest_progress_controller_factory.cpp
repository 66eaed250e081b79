/*
 * Turns a quest type into a controller built from a group's values, by way of the table in
 * QuestsClientUtils. A type that is not in the table throws, while one whose controller cannot be
 * built from this group gives an empty Ref, which the manager takes as no controller here.
 */
#include "client/quest_progress/quest_progress_controller_factory.h"

#include "core/container/instance_factory.h"
#include "platform/base/exception.h"

namespace Orvane::Client::QuestProgress {

Ref<Model::IQuestProgressController> QuestProgressControllerFactory::TryCreate(Rules::QuestType questType,
                                                                               GroupComponent& group) {
    const QuestsClientUtils::QuestControllerType* type = controllerTypes.Find(questType);
    if (!type) {
        throw KeyNotFoundException("No progress controller counts quests of type {0}", static_cast<int>(questType));
    }
    const InstanceFactory factory(group, type->Controller);
    if (!factory.CanBeBuilt()) {
        return {};
    }
    return factory.Build().AsRef<Model::IQuestProgressController>();
}

} // namespace Orvane::Client::QuestProgress
