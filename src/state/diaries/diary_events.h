/*
 * Defines the stored events that edit DiariesState, each with an ApplyTo that makes one small
 * change. Progress events find the diary's entry by its id, and premium events edit a separate
 * set. The index events carry differences, so each must be applied exactly once to give the right
 * position. None of them checks limits or adjusts another index, which leaves a consistent
 * sequence to the sender.
 */
#pragma once

#include "state/diaries/diaries_state.h"

// An event that changes the progress of a locked diary unlocks it first. Premium is apart from progress.
namespace Orvane::State {

// Marks the four events that record a collected reward; each names its diary with DiaryRewardId().
struct IDiaryRewardsEvent {};

// A new entry starts at stage, chain and quest 0 with empty sets.
struct DiaryProgressCreatedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates.GetOrCreate(DiaryId); }
};

// The indexes, completed quests and collected rewards go with the entry, and the reputation level
// reads 0 again. Premium stays.
struct DiaryProgressRemovedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates.Remove(DiaryId); }
};

// Also moves the reputation level, which is read from this index. Going from stage 1, chain 3 to
// stage 2, chain 0 takes a delta of 1 here and -3 in the chain event.
struct DiaryStageIndexChangedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;
    int StageIndexDelta = 0;

    ORVANE_FIELDS(DiaryId, StageIndexDelta)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates[DiaryId].ActiveStageIndex += StageIndexDelta; }
};

// The index may step one past the last chain, which is how a stage waits for its rewards, so the
// value is not clamped.
struct DiaryChainIndexChangedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;
    int ChainIndexDelta = 0;

    ORVANE_FIELDS(DiaryId, ChainIndexDelta)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates[DiaryId].ActiveChainIndex += ChainIndexDelta; }
};

struct DiaryQuestIndexChangedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;
    int QuestIndexDelta = 0;

    ORVANE_FIELDS(DiaryId, QuestIndexDelta)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates[DiaryId].ActiveQuestIndex += QuestIndexDelta; }
};

// Does not move ActiveQuestIndex.
struct DiaryCompletedQuestAddedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;
    Core::QuestId QuestId;

    ORVANE_FIELDS(DiaryId, QuestId)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates[DiaryId].CompletedQuestIds.Add(QuestId); }
};

// Only the set changes, so a quest that lies before the active one still counts as completed.
struct DiaryCompletedQuestRemovedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;
    Core::QuestId QuestId;

    ORVANE_FIELDS(DiaryId, QuestId)

    void ApplyTo(DiariesState& state) const { state.DiaryProgressStates[DiaryId].CompletedQuestIds.Remove(QuestId); }
};

// Among these events none takes a single collected reward back; only removing the whole progress
// clears them.
struct DiaryCollectedQuestChainRewardAddedEvent : StoredEventSource<DiariesState>, IDiaryRewardsEvent {
    Core::DiaryId DiaryId;
    Core::QuestChainId QuestChainId;

    ORVANE_FIELDS(DiaryId, QuestChainId)

    Core::DiaryId DiaryRewardId() const { return DiaryId; }
    void ApplyTo(DiariesState& state) const {
        state.DiaryProgressStates[DiaryId].CollectedQuestChainRewards.Add(QuestChainId);
    }
};

// Kept in a set apart from the ordinary reward, so that one chain can have both collected. Whether
// the diary has premium is not checked here.
struct DiaryCollectedQuestChainPremiumRewardAddedEvent : StoredEventSource<DiariesState>, IDiaryRewardsEvent {
    Core::DiaryId DiaryId;
    Core::QuestChainId QuestChainId;

    ORVANE_FIELDS(DiaryId, QuestChainId)

    Core::DiaryId DiaryRewardId() const { return DiaryId; }
    void ApplyTo(DiariesState& state) const {
        state.DiaryProgressStates[DiaryId].CollectedQuestChainPremiumRewards.Add(QuestChainId);
    }
};

// Keyed by the stage's id, not by the index that ActiveStageIndex holds.
struct DiaryCollectedDiaryStageRewardAddedEvent : StoredEventSource<DiariesState>, IDiaryRewardsEvent {
    Core::DiaryId DiaryId;
    Core::DiaryStageId DiaryStageId;

    ORVANE_FIELDS(DiaryId, DiaryStageId)

    Core::DiaryId DiaryRewardId() const { return DiaryId; }
    void ApplyTo(DiariesState& state) const {
        state.DiaryProgressStates[DiaryId].CollectedDiaryStageRewards.Add(DiaryStageId);
    }
};

struct DiaryCollectedDiaryStagePremiumRewardAddedEvent : StoredEventSource<DiariesState>, IDiaryRewardsEvent {
    Core::DiaryId DiaryId;
    Core::DiaryStageId DiaryStageId;

    ORVANE_FIELDS(DiaryId, DiaryStageId)

    Core::DiaryId DiaryRewardId() const { return DiaryId; }
    void ApplyTo(DiariesState& state) const {
        state.DiaryProgressStates[DiaryId].CollectedDiaryStagePremiumRewards.Add(DiaryStageId);
    }
};

// Creates no progress entry, so a locked diary can have premium and stay locked.
struct DiaryPremiumAddedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)

    void ApplyTo(DiariesState& state) const { state.DiaryPremiums.Add(DiaryId); }
};

// Premium rewards already collected stay marked, and adding premium again does not reopen them.
struct DiaryPremiumRemovedEvent : StoredEventSource<DiariesState> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)

    void ApplyTo(DiariesState& state) const { state.DiaryPremiums.Remove(DiaryId); }
};

} // namespace Orvane::State
