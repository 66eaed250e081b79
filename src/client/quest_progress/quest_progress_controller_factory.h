#pragma once

#include "client/quest_progress/quests_client_utils.h"
#include "model/quests/quest_progress.h"

namespace Orvane::Client::QuestProgress {

// Builds a controller with the values of the group it will be attached to, or none when one of them is missing.
class QuestProgressControllerFactory final : public Model::IQuestProgressControllerFactory {
public:
    Ref<Model::IQuestProgressController> TryCreate(Rules::QuestType questType, GroupComponent& group) override;

private:
    const OrderedMap<Rules::QuestType, QuestsClientUtils::QuestControllerType>& controllerTypes =
        QuestsClientUtils::GetControllerTypesByQuestType();
};

} // namespace Orvane::Client::QuestProgress
