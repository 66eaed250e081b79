#pragma once

#include "core/store/store.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Services {

// How features add, advance and remove the quests that they own. Adding a quest that the player has throws.
class IQuestService : public virtual Object {
public:
    virtual void AddQuest(Core::QuestId id, State::QuestSource source) = 0;
    virtual void AddQuests(std::span<const Core::QuestId> ids, State::QuestSource source) = 0;
    virtual void RemoveQuest(Core::QuestId id) = 0;
    virtual void RemoveQuests(std::span<const Core::QuestId> ids) = 0;
    // A delta of 0 dispatches nothing.
    virtual void AddQuestProgress(Core::QuestId id, int delta) = 0;
    virtual void MarkQuestInited(Core::QuestId id) = 0;
    virtual void MarkQuestCompleted(Core::QuestId id) = 0;
    virtual void ResetAllQuests() = 0;
    // For a caller that dispatches a batch of its own.
    virtual State::QuestProgressChangedEvent GetQuestProgressChangedEvent(Core::QuestId id, int delta) const = 0;
};

class QuestService final : public IQuestService {
public:
    explicit QuestService(Ref<IStore> store) : store(std::move(store)) {}

    void AddQuest(Core::QuestId id, State::QuestSource source) override;
    void AddQuests(std::span<const Core::QuestId> ids, State::QuestSource source) override;
    void RemoveQuest(Core::QuestId id) override;
    void RemoveQuests(std::span<const Core::QuestId> ids) override;
    void AddQuestProgress(Core::QuestId id, int delta) override;
    void MarkQuestInited(Core::QuestId id) override;
    void MarkQuestCompleted(Core::QuestId id) override;
    void ResetAllQuests() override;
    State::QuestProgressChangedEvent GetQuestProgressChangedEvent(Core::QuestId id, int delta) const override;

private:
    Ref<IStore> store;
};

inline namespace QuestServiceExtensions {

int GetProgressDeltaToComplete(Core::QuestId id, const Rules::QuestRegistry& registry, const State::QuestsState& state);
void AddFullQuestProgress(IQuestService& service, Core::QuestId id, const Rules::QuestRegistry& registry,
                          const State::QuestsState& state);
// The event that would bring the quest to its goal; none when it is there.
std::optional<State::QuestProgressChangedEvent> GetQuestCompletedEvent(const IQuestService& service, Core::QuestId id,
                                                                       const Rules::QuestRegistry& registry,
                                                                       const State::QuestsState& state);
void SetQuestProgress(IQuestService& service, Core::QuestId id, int newProgress, const State::QuestsState& state);

} // namespace QuestServiceExtensions
} // namespace Orvane::Services
