/*
 * Tracks tutorial progress on three levels: the tutorial as a whole with its current quest, the
 * steps completed in it, and single tutorials known by a string id that are active or viewed.
 * Events change the state, and the inline helpers at the end only look values up in its sets.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_set.h"

namespace Orvane::State {

// Stored by number, so new steps go last.
enum class TutorialStep {
    // Numbering starts at 0, so a step inserted or removed in the middle shifts all later ones:
    // with a new step after CompleteBridge, a stored 2 would no longer mean DungeonDoorOpened.
    VisitHomeLocation,
    CompleteBridge,
    DungeonDoorOpened,
    EnemyInSecondRoomInTarget,
    CatacombCompleted,
    TalkWithElder,
    ResourcesCollected,
    ItemCrafted,
    HomeLocationCompleted,
    VisitBridgeLocation,
    LootedFirstEnemy,
    VisitNeutralCapitalLocation,
    RepairedWorkbenches,
    RepairedChest,
    GeneratorBroken,
    UnlockReputation,
    EquipmentCraftStarted,
    ReturnHomeAfterBridge,
    TalkWithMentor,
    LevelUpItem,
};
// Repeats the names of the enum, so a new step goes into both lists.
ORVANE_ENUM(TutorialStep, VisitHomeLocation, CompleteBridge, DungeonDoorOpened, EnemyInSecondRoomInTarget,
            CatacombCompleted, TalkWithElder, ResourcesCollected, ItemCrafted, HomeLocationCompleted,
            VisitBridgeLocation, LootedFirstEnemy, VisitNeutralCapitalLocation, RepairedWorkbenches, RepairedChest,
            GeneratorBroken, UnlockReputation, EquipmentCraftStarted, ReturnHomeAfterBridge, TalkWithMentor,
            LevelUpItem)

struct TutorialState final : IStoredState {
    Core::QuestId ActiveQuestId;
    bool IsTutorialStarted = false;
    bool IsTutorialCompleted = false;
    OrderedSet<TutorialStep> CompletedSteps;
    // SetTutorialActiveEvent and TutorialViewedEvent move an id between these two sets, so it is
    // in at most one of them. An id in neither was not activated or viewed yet, or was dropped by
    // a reset.
    OrderedSet<std::string> ActiveTutorials;
    OrderedSet<std::string> ViewedTutorials;

    ORVANE_FIELDS(ActiveQuestId, IsTutorialStarted, IsTutorialCompleted, CompletedSteps, ActiveTutorials,
                  ViewedTutorials)
};

struct TutorialStepCompletedEvent : StoredEventSource<TutorialState> {
    TutorialStep Step{};

    ORVANE_FIELDS(Step)

    void ApplyTo(TutorialState& state) const { state.CompletedSteps.Add(Step); }
};

// Activating a tutorial that was already viewed takes it back out of the viewed set, so
// IsTutorialViewed gives false until the next TutorialViewedEvent.
struct SetTutorialActiveEvent : StoredEventSource<TutorialState> {
    std::string TutorialId;

    ORVANE_FIELDS(TutorialId)

    void ApplyTo(TutorialState& state) const {
        state.ActiveTutorials.Add(TutorialId);
        state.ViewedTutorials.Remove(TutorialId);
    }
};

struct TutorialViewedEvent : StoredEventSource<TutorialState> {
    std::string TutorialId;

    ORVANE_FIELDS(TutorialId)

    void ApplyTo(TutorialState& state) const {
        state.ActiveTutorials.Remove(TutorialId);
        state.ViewedTutorials.Add(TutorialId);
    }
};

// Active tutorials stay active, and a completed tutorial stays completed.
struct TutorialsResetEvent : StoredEventSource<TutorialState> {
    void ApplyTo(TutorialState& state) const {
        state.ActiveQuestId = {};
        state.IsTutorialStarted = false;
        state.CompletedSteps.Clear();
        state.ViewedTutorials.Clear();
    }
};

// Leaves the completed steps as they are, so a run from the beginning needs a TutorialsResetEvent
// first.
struct TutorialStartedEvent : StoredEventSource<TutorialState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(TutorialState& state) const {
        state.IsTutorialStarted = true;
        state.ActiveQuestId = QuestId;
    }
};

// Moves on to another quest without touching the started and completed flags.
struct TutorialQuestChangedEvent : StoredEventSource<TutorialState> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)

    void ApplyTo(TutorialState& state) const { state.ActiveQuestId = QuestId; }
};

// Leaves IsTutorialStarted set, so a tutorial that was started and finished reads as both started
// and completed.
struct TutorialCompletedEvent : StoredEventSource<TutorialState> {
    void ApplyTo(TutorialState& state) const {
        state.ActiveQuestId = {};
        state.IsTutorialCompleted = true;
    }
};

inline namespace TutorialStateExtensions {

inline bool IsStepComplete(const TutorialState& state, TutorialStep step) {
    return state.CompletedSteps.Contains(step);
}

inline bool IsTutorialViewed(const TutorialState& state, std::string_view tutorialId) {
    return state.ViewedTutorials.Contains(tutorialId);
}

inline bool IsActive(const TutorialState& state, std::string_view tutorialId) {
    return state.ActiveTutorials.Contains(tutorialId);
}

} // namespace TutorialStateExtensions

} // namespace Orvane::State
