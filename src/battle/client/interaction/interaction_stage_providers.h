#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// The stage of an interactable object, by a rule of each kind of provider. A change is told to the object's group.
class InteractionStageProvider : public AutoDefineComponent, public IInteractionStageProvider {
public:
    Model::InteractionStage Value() const override { return interactionStage; }
    void UpdateStage() override { Take(GetStage()); }

protected:
    virtual Model::InteractionStage GetStage() const = 0;

    void OnSetStage(const SetInteractionStageEvent& request) { Take(request.InteractionStage); }
    void Take(Model::InteractionStage stage);

    Model::InteractionStage interactionStage = Model::InteractionStage::First;

    ORVANE_FIELDS(interactionStage)
    ORVANE_HANDLERS(OnSetStage)
};

// Keeps its stage until it is asked to take another.
class SimpleInteractionStageProvider final : public InteractionStageProvider {
    Model::InteractionStage GetStage() const override { return interactionStage; }
};

} // namespace Orvane::Battle
