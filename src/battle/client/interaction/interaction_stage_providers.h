#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"
#include "core/store/state.h"

namespace Orvane::Model {
class IInteractableObjectIdProvider;
class LocationStateProvider;
struct MazeAbilityState;
} // namespace Orvane::Model

namespace Orvane::Battle {

// The stage of an interactable object, by a rule of each kind of provider. A change is told to the object's group
// with the stage it had before.
class InteractionStageProvider : public AutoDefineComponent, public IInteractionStageProvider {
public:
    InteractionStage Value() const override { return interactionStage; }
    void UpdateStage() override { Take(GetStage()); }

protected:
    virtual InteractionStage GetStage() const = 0;

    void Init() override { interactionStage = GetStage(); }
    void OnSetStage(const SetInteractionStageEvent& request) { Take(request.InteractionStage); }
    void Take(InteractionStage stage);

    InteractionStage interactionStage = InteractionStage::First;

    ORVANE_FIELDS(interactionStage)
    ORVANE_HANDLERS(OnSetStage)
};

// Keeps its stage until it is asked to take another.
class SimpleInteractionStageProvider final : public InteractionStageProvider {
    InteractionStage GetStage() const override { return interactionStage; }
};

class MazeFloorCurrentStageState;

// Offered once the floor's current stage is won and every ability rolled on the floor has been chosen.
class MazeInteractionStageProvider final : public InteractionStageProvider {
    InteractionStage GetStage() const override;
    void OnAbilities(const StateChanged<Model::MazeAbilityState>&) { UpdateStage(); }
    void OnFloorStage(const StateChanged<MazeFloorCurrentStageState>&) { UpdateStage(); }

    Need<Model::MazeAbilityState> mazeAbilityState;
    Need<MazeFloorCurrentStageState> mazeFloorCurrentStageState;

    ORVANE_FIELDS(mazeAbilityState, mazeFloorCurrentStageState)
    ORVANE_HANDLERS(OnAbilities, OnFloorStage)
};

// The stage of a loot container follows what the location remembers of it.
class ContainerInteractionStageProvider : public InteractionStageProvider {
protected:
    // Its id is among the location's opened containers.
    bool WasOpened() const;
    // The location holds its container, and nothing is left in it.
    bool WasLooted() const;

private:
    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(location, interactableObjectId)
};

// Opened once, then looted as often as the player likes.
class BoxContainerInteractionStageProvider final : public ContainerInteractionStageProvider {
    InteractionStage GetStage() const override;
};

// Mined, then looted, then spent.
class MineInteractionStageProvider final : public ContainerInteractionStageProvider {
    InteractionStage GetStage() const override;
};

// Gathered in one go, then spent.
class ResourceInteractionStageProvider final : public ContainerInteractionStageProvider {
    InteractionStage GetStage() const override;
};

} // namespace Orvane::Battle
