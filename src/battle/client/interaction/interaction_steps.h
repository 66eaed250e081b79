#pragma once

#include <cstdint>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "platform/scene/routine.h"
#include "rules/screens/screen_type.h"

namespace Orvane::State {
struct PlayerLocationState;
}

namespace Orvane::Battle {

// Passed from step to step of one run; a step sets the flag to stop the chain after itself.
struct InteractionArguments final : Object {
    bool ShouldCancelInteraction = false;
};

// One thing that happens when the local player completes an interaction with an object: paying, opening a screen,
// giving experience. The steps of an object run in ascending Order.
class IInteractionStep : public virtual Object {
public:
    virtual bool IsSpecificStageRequired() const = 0;
    virtual InteractionStage RequiredInteractionStage() const = 0;
    virtual std::int32_t Order() const = 0;
    // Its routine runs to its end before the next step begins; a step that is done at once returns an empty one.
    virtual Routine ProcessInteraction(InteractionArguments& args) = 0;
};

class InteractionStep : public AutoDefineComponent, public IInteractionStep {
public:
    bool IsSpecificStageRequired() const override { return isSpecificStageRequired; }
    InteractionStage RequiredInteractionStage() const override { return requiredInteractionStage; }
    std::int32_t Order() const override { return 0; }

private:
    bool isSpecificStageRequired = false;
    InteractionStage requiredInteractionStage = InteractionStage::First;

    ORVANE_FIELDS(isSpecificStageRequired, requiredInteractionStage)
};

// Runs the object's steps each time the local player completes an interaction with it, then lets its stage provider
// recompute the stage. An interaction that completes while a run is going on is dropped.
class StagedInteractionStepsController final : public ObjectComponent {
public:
    bool IsUpdating() const { return isUpdating; }

private:
    void OnInteracted(const ObjectInteracted&);
    void OnDisabled() override;
    Routine Run();
    void RunStep(IInteractionStep& step) const;

    Need<IInteractionStageProvider> currentInteractionStage;
    // Every step of the group, in the group's order; an object may have none.
    Optional<IInteractionStep, Pick::All> steps;
    Ref<InteractionArguments> args = MakeRef<InteractionArguments>();
    bool isUpdating = false;
    Routine run;

    ORVANE_FIELDS(currentInteractionStage, steps)
    ORVANE_HANDLERS(OnInteracted)
};

// Opens a screen, for objects whose interaction is a screen of its own.
class OpenScreenInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IStore> store;
    Rules::ScreenType containerScreenType = Rules::ScreenType::None;

    ORVANE_FIELDS(store, containerScreenType)
};

// Marks the location's rewards as taken, on the first interaction in the component's life.
class LocationCompleteInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IStore> store;
    Need<State::PlayerLocationState> playerLocationState;
    bool isInteracted = false;

    ORVANE_FIELDS(store, playerLocationState)
};

} // namespace Orvane::Battle
