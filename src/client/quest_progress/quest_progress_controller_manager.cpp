/*
 * Keeps the running controllers in step with the provider's list of active quests.
 * UpdateControllers compares that list with the one from the last call, removes the controllers of
 * quests that left and adds controllers for quests that joined. The factory builds a controller,
 * the group holds it, and activeControllers finds it by quest id.
 */
#include "client/quest_progress/quest_progress_controller_manager.h"

#include <algorithm>

#include "core/container/group_component.h"
#include "rules/quests/quests_core_utils.h"
#include "services/quests/quest_service.h"

namespace Orvane::Client::QuestProgress {
namespace {

bool Contains(const std::vector<Core::QuestId>& ids, Core::QuestId id) {
    return std::ranges::find(ids, id) != ids.end();
}

void DetachFromItsGroup(Model::IQuestProgressController& controller) {
    if (GroupComponent* group = controller.ParentGroup()) {
        group->Detach(controller);
    }
}

} // namespace

Model::IQuestProgressController* QuestProgressControllerManager::FindController(Core::QuestId id) const {
    const Ref<Model::IQuestProgressController>* controller = activeControllers.Find(id);
    return controller ? controller->Get() : nullptr;
}

void QuestProgressControllerManager::UpdateControllers() {
    // A copy: the controllers' own dispatches may change the provider's list while this walks it.
    const std::vector<Core::QuestId> active = activeQuestsProvider->GetActiveQuests();
    // Stored before any controller runs, so that an update started from within this one compares
    // with the new list. With previous {1, 2} and active {2, 3}, quest 1 loses its controller, 2
    // keeps its own and 3 gets one.
    const std::vector<Core::QuestId> previous = std::exchange(previousActiveQuests, active);
    for (const Core::QuestId id : previous) {
        if (!Contains(active, id)) {
            RemoveController(id);
        }
    }
    for (const Core::QuestId id : active) {
        // A quest from the previous list is not tried again, even if no controller could be built
        // for it; it has to leave the list and come back first.
        if (Contains(previous, id) || activeControllers.Contains(id)) {
            continue;
        }
        AddController(id);
        Model::IQuestProgressController* controller = FindController(id);
        // Looked up again rather than returned by AddController, because the lookup also gives
        // null when activation has already led to the controller's removal.
        if (!controller || !Rules::QuestsCoreUtils::HasQuestState(*questsState, id) ||
            Rules::QuestsCoreUtils::IsQuestInited(*questsState, id)) {
            continue;
        }
        // Holds the controller alive: its initial progress may lead to RemoveController, which
        // drops the map's reference while the method still runs.
        const Ref<Model::IQuestProgressController> running = controller;
        running->CalculateInitialProgress();
        questService->MarkQuestInited(id);
    }
}

void QuestProgressControllerManager::AddController(Core::QuestId id) {
    const Rules::QuestEntry& entry = questRegistry->Get(id);
    const Ref<Model::IQuestProgressController> controller = factory->TryCreate(entry.Type, Group());
    if (!controller) {
        return;
    }
    // Attached and entered in the map before Activate, so that whatever activation sets off can
    // already find or remove the controller.
    Group().Attach(controller);
    activeControllers.Add(id, controller);
    controller->Activate(id, entry.Parameters);
}

void QuestProgressControllerManager::RemoveController(Core::QuestId id) {
    const Ref<Model::IQuestProgressController>* found = activeControllers.Find(id);
    if (!found) {
        return;
    }
    // Copied before Remove, since `found` points into the map and the entry may hold the last
    // reference outside the group.
    const Ref<Model::IQuestProgressController> controller = *found;
    activeControllers.Remove(id);
    controller->Deactivate();
    DetachFromItsGroup(*controller);
}

void QuestProgressControllerManager::OnDestroyed() {
    // Emptied first, so that the loop walks a map of its own and a lookup made during Deactivate
    // finds no controller.
    const auto controllers = std::exchange(activeControllers, {});
    for (const auto& [id, controller] : controllers) {
        controller->Deactivate();
        DetachFromItsGroup(*controller);
    }
    ObjectComponent::OnDestroyed();
}

} // namespace Orvane::Client::QuestProgress
