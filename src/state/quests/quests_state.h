#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// The feature that added a quest, and that will remove it.
enum class QuestSource { Tutorial, Diary, ClassUnlock, BattlePass, MulticlassUnlock };
ORVANE_ENUM(QuestSource, Tutorial, Diary, ClassUnlock, BattlePass, MulticlassUnlock)

struct QuestState {
    bool IsInited = false;    // its initial progress was computed
    bool IsCompleted = false; // its completion was announced; it is done as soon as its progress reaches the goal
    int Progress = 0;         // bounded neither by the goal nor by 0
    QuestSource Source = QuestSource::Tutorial;

    ORVANE_FIELDS(IsInited, IsCompleted, Progress, Source)

    bool operator==(const QuestState&) const = default;
};

struct QuestsState final : IStoredState {
    OrderedMap<Core::QuestId, QuestState> Quests;
    DateTime EnterGameTime; // when this client last updated the battle pass

    ORVANE_FIELDS(Quests, EnterGameTime)
};

// Throws for a quest that the player already has.
struct QuestAddedEvent : StoredEventSource<QuestsState> {
    Core::QuestId QuestId;
    QuestSource Source = QuestSource::Tutorial;

    ORVANE_FIELDS(QuestId, Source)

    void ApplyTo(QuestsState& state) const { state.Quests.Add(QuestId, {.Source = Source}); }
};

struct QuestRemovedEvent : StoredEventSource<QuestsState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(QuestsState& state) const { state.Quests.Remove(QuestId); }
};

struct QuestInitedEvent : StoredEventSource<QuestsState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(QuestsState& state) const { state.Quests.At(QuestId).IsInited = true; }
};

struct QuestProgressChangedEvent : StoredEventSource<QuestsState> {
    Core::QuestId QuestId;
    int Delta = 0;

    ORVANE_FIELDS(QuestId, Delta)

    void ApplyTo(QuestsState& state) const { state.Quests.At(QuestId).Progress += Delta; }
};

struct QuestCompletedEvent : StoredEventSource<QuestsState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(QuestsState& state) const {
        if (QuestState* quest = state.Quests.Find(QuestId)) {
            quest->IsCompleted = true;
        }
    }
};

struct QuestStateResetEvent : StoredEventSource<QuestsState> {
    void ApplyTo(QuestsState& state) const { state.Quests.Clear(); }
};

struct QuestsLastGameEnterTimeChangedEvent : StoredEventSource<QuestsState> {
    DateTime EnterGameTime;

    ORVANE_FIELDS(EnterGameTime)

    void ApplyTo(QuestsState& state) const { state.EnterGameTime = EnterGameTime; }
};

} // namespace Orvane::State
