/*
 * Declares a component that toggles a single sign from three event handlers. Two of them check the
 * quest against a configured list, the third looks only at the attack target, and they all switch
 * the sign through SetShown.
 */
#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {
class BattleGroup;
struct PlayerAttackTargetState;
} // namespace Orvane::Battle

namespace Orvane::State {
struct QuestAddedEvent;
struct QuestCompletedEvent;
struct QuestTrackingState;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// Floats a sign over the player while one of its quests runs, until the player picks something to attack.
class TutorialPlayerAlertController final : public ObjectComponent {
    void Init() override;
    void OnQuestAdded(const State::QuestAddedEvent& event);
    void OnQuestCompleted(const State::QuestCompletedEvent& event);
    void OnAttackTargetChanged(const StateChanged<Battle::PlayerAttackTargetState>& change);

    bool IsListed(Core::QuestId questId) const;
    void SetShown(bool shown);

    Need<Battle::BattleGroup> battleGroup;
    Need<State::QuestTrackingState> questTrackingState;
    // Only a quest in this list can show the sign, so with an empty list it stays hidden.
    std::vector<Core::QuestId> startWithQuests;
    Handle<SceneObject> blueprint;
    // Relative to the parent the sign is created under, not a position in the world.
    Vector3 verticalOffset{0, 2.5f, 0};

    // The instance made in Init, as opposed to the blueprint it is made from; left out of the
    // field list below because it is not configured.
    Handle<SceneObject> alert;

    ORVANE_FIELDS(battleGroup, questTrackingState, startWithQuests, blueprint, verticalOffset)
    ORVANE_HANDLERS(OnQuestAdded, OnQuestCompleted, OnAttackTargetChanged)
};

} // namespace Orvane::Client::Tutorial
