/*
 * Turns quest operations into store events. The service keeps no quest data of its own: it only
 * builds and dispatches, and the store's state holds the result. The free functions work out
 * deltas from a registry and a QuestsState that the caller passes in, then go through
 * IQuestService, so they are only as right as that state is fresh.
 */
#include "services/quests/quest_service.h"

namespace Orvane::Services {

using Core::QuestId;
using Rules::QuestRegistry;
using Rules::QuestsCoreUtils::GetQuestProgress;
using namespace State;

void QuestService::AddQuest(QuestId id, QuestSource source) {
    store->Dispatch(QuestAddedEvent{.QuestId = id, .Source = source});
}

void QuestService::AddQuests(std::span<const QuestId> ids, QuestSource source) {
    StoreEvents events;
    for (const QuestId id : ids) {
        events.push_back(QuestAddedEvent{.QuestId = id, .Source = source});
    }
    // One dispatch carries the whole batch in the order of the ids. An empty span still
    // dispatches, with no events.
    store->Dispatch(std::move(events));
}

void QuestService::RemoveQuest(QuestId id) {
    store->Dispatch(QuestRemovedEvent{.QuestId = id});
}

void QuestService::RemoveQuests(std::span<const QuestId> ids) {
    StoreEvents events;
    for (const QuestId id : ids) {
        events.push_back(QuestRemovedEvent{.QuestId = id});
    }
    store->Dispatch(std::move(events));
}

void QuestService::AddQuestProgress(QuestId id, int delta) {
    // A negative delta passes and lowers the progress.
    if (delta != 0) {
        store->Dispatch(GetQuestProgressChangedEvent(id, delta));
    }
}

void QuestService::MarkQuestInited(QuestId id) {
    store->Dispatch(QuestInitedEvent{.QuestId = id});
}

void QuestService::MarkQuestCompleted(QuestId id) {
    store->Dispatch(QuestCompletedEvent{.QuestId = id});
}

void QuestService::ResetAllQuests() {
    store->Dispatch(QuestStateResetEvent{});
}

QuestProgressChangedEvent QuestService::GetQuestProgressChangedEvent(QuestId id, int delta) const {
    return {.QuestId = id, .Delta = delta};
}

inline namespace QuestServiceExtensions {

int GetProgressDeltaToComplete(QuestId id, const QuestRegistry& registry, const QuestsState& state) {
    // With a goal of 10, progress 7 gives 3 and progress 12 gives -2; callers must expect zero and
    // negative results.
    return registry.Get(id).Goal - GetQuestProgress(state, id);
}

void AddFullQuestProgress(IQuestService& service, QuestId id, const QuestRegistry& registry, const QuestsState& state) {
    // The check keeps a quest that is past its goal from being pulled back down to it.
    if (const int delta = GetProgressDeltaToComplete(id, registry, state); delta > 0) {
        service.AddQuestProgress(id, delta);
    }
}

std::optional<QuestProgressChangedEvent> GetQuestCompletedEvent(const IQuestService& service, QuestId id,
                                                                const QuestRegistry& registry,
                                                                const QuestsState& state) {
    const int delta = GetProgressDeltaToComplete(id, registry, state);
    if (delta < 1) {
        return std::nullopt;
    }
    // The result is a progress event, not a QuestCompletedEvent, and it is left to the caller to
    // dispatch.
    return service.GetQuestProgressChangedEvent(id, delta);
}

void SetQuestProgress(IQuestService& service, QuestId id, int newProgress, const QuestsState& state) {
    // Going from 7 to 4 sends -3, and setting the present value sends nothing. Repeating the call
    // with the same old state would apply the difference twice.
    service.AddQuestProgress(id, newProgress - GetQuestProgress(state, id));
}

} // namespace QuestServiceExtensions
} // namespace Orvane::Services
