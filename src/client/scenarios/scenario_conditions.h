/*
 * Defines the yes-or-no checks that decide whether a scenario may go on, each paired with its own
 * parameter type. A condition gets its states or providers through the constructor and keeps the
 * references, so that a later check sees current values and not a copy from when it was built. The
 * scope bases are not decoration: the installers pick kinds by them, and a condition that lost one
 * would be left out of that scope.
 */
#pragma once

#include "client/scenarios/scenario_dialogue_providers.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/scenarios/condition_parameters.h"
#include "rules/scenarios/scenario_index.h"
#include "rules/scenarios/scenario_scopes.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

// The kinds of condition. Each serves both scopes and reads the states it was built with when it is judged.
namespace Orvane::Client::Scenarios {

// Holds for any parameters, so a scenario that uses it is not held back by it.
class NoneScenarioCondition final : public Rules::ScenarioConditionBase<Rules::NoneConditionParameters>,
                                    public Rules::ILocationScoped,
                                    public Rules::IGlobalMapScoped {
    bool IsSatisfied(const Rules::NoneConditionParameters&) override { return true; }
};

// The player is in a location, and in one of those listed when any are.
class CurrentLocationCondition final : public Rules::ScenarioConditionBase<Rules::CurrentLocationParameters>,
                                       public Rules::ILocationScoped,
                                       public Rules::IGlobalMapScoped {
public:
    // Inside the parentheses the name means the parameter, which hides the field of the same name;
    // the reference is moved into the field.
    explicit CurrentLocationCondition(Ref<State::PlayerLocationState> playerLocationState)
        : playerLocationState(std::move(playerLocationState)) {}

private:
    // Private here, yet a virtual call through the base class still reaches it.
    bool IsSatisfied(const Rules::CurrentLocationParameters& parameters) override;

    // The same kind of state serves GlobalMapOpenedCondition, and its map flag keeps the two from
    // holding at once.
    Ref<State::PlayerLocationState> playerLocationState;
};

// Holds while the tracked diary is the one named in the parameters.
class TrackingDiaryCondition final : public Rules::ScenarioConditionBase<Rules::TrackingDiaryConditionParameters>,
                                     public Rules::ILocationScoped,
                                     public Rules::IGlobalMapScoped {
public:
    explicit TrackingDiaryCondition(Ref<State::DiariesTrackingState> diariesTrackingState)
        : diariesTrackingState(std::move(diariesTrackingState)) {}

private:
    bool IsSatisfied(const Rules::TrackingDiaryConditionParameters& parameters) override {
        // Only the ids are compared; whether the diary has progress or is finished plays no part.
        return diariesTrackingState->DiaryId == parameters.DiaryId;
    }

    Ref<State::DiariesTrackingState> diariesTrackingState;
};

// The player has the quest, and a quest of a diary is not yet done in its diary.
class HasActiveQuestCondition final : public Rules::ScenarioConditionBase<Rules::HasActiveQuestConditionParameters>,
                                      public Rules::ILocationScoped,
                                      public Rules::IGlobalMapScoped {
public:
    // The fields are set in the order they are declared below, which the initializer list follows;
    // keep the two in step when adding one.
    HasActiveQuestCondition(Ref<Rules::IDiariesProvider> diariesProvider, Ref<State::QuestsState> questsState,
                            Ref<State::DiariesState> diariesState)
        : diariesProvider(std::move(diariesProvider)),
          questsState(std::move(questsState)),
          diariesState(std::move(diariesState)) {}

private:
    bool IsSatisfied(const Rules::HasActiveQuestConditionParameters& parameters) override;

    // Tells which diary a quest belongs to, if any, and is also needed to judge whether that quest
    // is done.
    Ref<Rules::IDiariesProvider> diariesProvider;
    Ref<State::QuestsState> questsState;
    // Consulted only for a quest that belongs to a diary.
    Ref<State::DiariesState> diariesState;
};

// The quest belongs to a diary that has progress, and is done there. Whether the player still
// holds the quest is not asked, so no quests state is needed.
class HasCompletedDiaryQuestCondition final
    : public Rules::ScenarioConditionBase<Rules::HasCompletedDiaryQuestConditionParameters>,
      public Rules::ILocationScoped,
      public Rules::IGlobalMapScoped {
public:
    HasCompletedDiaryQuestCondition(Ref<Rules::IDiariesProvider> diariesProvider, Ref<State::DiariesState> diariesState)
        : diariesProvider(std::move(diariesProvider)), diariesState(std::move(diariesState)) {}

private:
    bool IsSatisfied(const Rules::HasCompletedDiaryQuestConditionParameters& parameters) override;

    Ref<Rules::IDiariesProvider> diariesProvider;
    Ref<State::DiariesState> diariesState;
};

// The global map is open. With no locations listed, CurrentLocationCondition gives exactly the
// opposite answer.
class GlobalMapOpenedCondition final : public Rules::ScenarioConditionBase<Rules::GlobalMapOpenedConditionParameters>,
                                       public Rules::ILocationScoped,
                                       public Rules::IGlobalMapScoped {
public:
    explicit GlobalMapOpenedCondition(Ref<State::PlayerLocationState> playerLocationState)
        : playerLocationState(std::move(playerLocationState)) {}

private:
    // The parameters are ignored; they serve to tell this kind of condition from the others.
    bool IsSatisfied(const Rules::GlobalMapOpenedConditionParameters&) override {
        return playerLocationState->IsGlobalMapActive;
    }

    Ref<State::PlayerLocationState> playerLocationState;
};

// A quest's answer is registered with a character.
class HasDialogueOptionCondition final : public Rules::ScenarioConditionBase<Rules::HasDialogOptionConditionParameters>,
                                         public Rules::ILocationScoped,
                                         public Rules::IGlobalMapScoped {
public:
    explicit HasDialogueOptionCondition(Ref<ScenarioDialogueOptionsProvider> optionsProvider)
        : optionsProvider(std::move(optionsProvider)) {}

private:
    bool IsSatisfied(const Rules::HasDialogOptionConditionParameters& parameters) override {
        // Asks by quest only, whichever character has the answer. It turns false again once the
        // option is unregistered or the provider is cleared.
        return optionsProvider->HasOption(parameters.QuestId);
    }

    Ref<ScenarioDialogueOptionsProvider> optionsProvider;
};

} // namespace Orvane::Client::Scenarios
