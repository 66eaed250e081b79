/*
 * Chooses the interaction by the object's stage and passes that stage on to the battle entity. The
 * getters ask for the stage at each call, so they follow a change without any update of their own.
 */
#include "battle/client/interaction/staged_interaction_provider.h"

#include "battle/locations/scene/location_groups.h"

namespace Orvane::Battle {

// The first variant of a stage wins, so a duplicate later in the list has no effect. Null tells
// the callers to use the common values.
const InteractionVariant* StagedInteractionProvider::VariantOf(InteractionStage stage) const {
    for (const InteractionVariant& variant : interactionVariants) {
        if (variant.interactionStage == stage) {
            return &variant;
        }
    }
    return nullptr;
}

Core::InteractionId StagedInteractionProvider::CurrentInteractionId() const {
    const InteractionVariant* variant = VariantOf(currentInteractionStage->Value());
    return variant ? variant->interactionId : interactionId;
}

std::uint16_t StagedInteractionProvider::TickCount() const {
    const InteractionVariant* variant = VariantOf(currentInteractionStage->Value());
    return variant ? variant->tickCount : tickCount;
}

InteractionVariants StagedInteractionProvider::GetInteractionVariants() const {
    const InteractionVariant* first = VariantOf(InteractionStage::First);
    const InteractionVariant* second = VariantOf(InteractionStage::Second);
    // Each stage falls back by itself: with a variant for Second only, the first pair is
    // interactionId and tickCount and the second pair comes from the variant.
    return {first ? first->interactionId : interactionId, first ? first->tickCount : tickCount,
            second ? second->interactionId : interactionId, second ? second->tickCount : tickCount};
}

void ChangeInteractableObjectStateRequestController::Request() {
    Define<LocationGroup>(MakeRef<ChangeInteractableObjectStateRequestProvider>(interactableObjectEntity->Entity,
                                                                                currentInteractionStage->Value()));
}

} // namespace Orvane::Battle
