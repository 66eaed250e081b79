/*
 * Remembers which quest, fraction and diary the player follows, in three separate states, so that
 * changing one leaves the others alone. The events overwrite the stored value and do not look at
 * the old one.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

// What the player has asked the screens to follow; an id of 0 is nothing.

namespace Orvane::State {

struct QuestTrackingState final : IStoredState {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
};

// Replaces the previous target, so at most one quest is tracked and the old one need not be
// cleared first.
struct TargetQuestChangedEvent : StoredEventSource<QuestTrackingState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(QuestTrackingState& state) const { state.QuestId = QuestId; }
};

// The fraction and the switch are independent: switching off keeps the id, and choosing another
// fraction does not switch tracking on.
struct ReputationTrackingState final : IStoredState {
    Core::FractionId FractionId;
    bool IsFractionTrackingActive = false;

    ORVANE_FIELDS(FractionId, IsFractionTrackingActive)
};

struct TargetFractionChangedEvent : StoredEventSource<ReputationTrackingState> {
    Core::FractionId FractionId;

    ORVANE_FIELDS(FractionId)

    void ApplyTo(ReputationTrackingState& state) const { state.FractionId = FractionId; }
};

struct FractionTrackingActiveEvent : StoredEventSource<ReputationTrackingState> {
    bool IsActive = false;

    ORVANE_FIELDS(IsActive)

    void ApplyTo(ReputationTrackingState& state) const { state.IsFractionTrackingActive = IsActive; }
};

struct DiariesTrackingState final : IStoredState {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)
};

struct DiaryTrackingIdChangedEvent : StoredEventSource<DiariesTrackingState> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)

    void ApplyTo(DiariesTrackingState& state) const { state.DiaryId = DiaryId; }
};

} // namespace Orvane::State
