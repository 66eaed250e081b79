#pragma once

#include "core/container/object_component.h"
#include "model/quests/quest_progress.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::QuestProgress {

// Keeps one progress controller in its scene's group for each active quest, and has each quest's initial progress
// computed once per player, in the first scene in which it is active with a controller.
class QuestProgressControllerManager final : public ObjectComponent {
public:
    // Null when the quest is not active or its type's controller lacks an input here.
    Model::IQuestProgressController* FindController(Core::QuestId id) const;

private:
    void Init() override { UpdateControllers(); }
    void OnActiveQuestsUpdated(const Model::ActiveQuestsUpdatedEvent&) { UpdateControllers(); }
    void OnDestroyed() override;

    void UpdateControllers();
    void AddController(Core::QuestId id);
    void RemoveController(Core::QuestId id);

    Need<Model::IQuestProgressControllerFactory> factory;
    Need<Rules::QuestRegistry> questRegistry;
    Need<State::QuestsState> questsState;
    Need<Services::IQuestService> questService;
    Need<Model::IActiveQuestsProvider> activeQuestsProvider;

    OrderedMap<Core::QuestId, Ref<Model::IQuestProgressController>> activeControllers;
    std::vector<Core::QuestId> previousActiveQuests;

    ORVANE_FIELDS(factory, questRegistry, questsState, questService, activeQuestsProvider)
    ORVANE_HANDLERS(OnActiveQuestsUpdated)
};

} // namespace Orvane::Client::QuestProgress
