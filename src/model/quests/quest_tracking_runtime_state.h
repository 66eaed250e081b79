/*
 * Keeps at most one quest for each source and picks the one to follow by a fixed order of sources.
 * Setting a source replaces its own quest and leaves the others, so a less pressing quest returns
 * once those before it are reset.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

// Who asks for a quest to be tracked, the most pressing first.
enum class QuestTrackingSource { Tutorial, Diary, Tracking };

struct QuestTrackingRuntimeState final : IMutableState {
    OrderedMap<QuestTrackingSource, Core::QuestId> ActiveQuests;
};

struct QuestTrackingRuntimeSetQuestTrackingEvent : EventSource<QuestTrackingRuntimeState> {
    QuestTrackingSource Source{};
    Core::QuestId QuestId;

    void ApplyTo(QuestTrackingRuntimeState& state) const { state.ActiveQuests[Source] = QuestId; }
};

struct QuestTrackingRuntimeResetSourceEvent : EventSource<QuestTrackingRuntimeState> {
    QuestTrackingSource Source{};

    void ApplyTo(QuestTrackingRuntimeState& state) const { state.ActiveQuests.Remove(Source); }
};

namespace QuestTrackingUtils {

// 0 when no source has a quest.
inline Core::QuestId GetCurrentTrackingQuest(const QuestTrackingRuntimeState& state) {
    using enum QuestTrackingSource;
    // This list sets the priority, whatever the map's order. With Diary on 7 and Tracking on 9 the
    // result is 7; a source holding 0 is passed over like an absent one.
    for (const QuestTrackingSource source : {Tutorial, Diary, Tracking}) {
        if (const Core::QuestId* quest = state.ActiveQuests.Find(source); quest && quest->Value != 0) {
            return *quest;
        }
    }
    return {};
}

} // namespace QuestTrackingUtils

} // namespace Orvane::Model
