#pragma once

#include <cstdint>
#include <vector>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// The interaction that an object offers in one stage.
struct InteractionVariant {
    InteractionStage interactionStage = InteractionStage::First;
    Core::InteractionId interactionId;
    std::uint16_t tickCount = 0;

    ORVANE_FIELDS(interactionStage, interactionId, tickCount)
};

// A free interaction that differs by stage, set on the object's blueprint; a stage without a variant of its own takes
// interactionId and tickCount.
class StagedInteractionProvider final : public AutoDefineComponent, public IInteractionProvider {
public:
    Core::InteractionId CurrentInteractionId() const override;
    std::uint16_t TickCount() const override;
    Battle::InteractionCostData InteractionCostData() const override { return {}; }
    bool RequireLocationCompletion() const override { return false; }
    InteractionVariants GetInteractionVariants() const override;

private:
    const InteractionVariant* VariantOf(InteractionStage stage) const;

    Need<IInteractionStageProvider> currentInteractionStage;
    Core::InteractionId interactionId;
    std::uint16_t tickCount = 0;
    std::vector<InteractionVariant> interactionVariants;

    ORVANE_FIELDS(currentInteractionStage, interactionId, tickCount, interactionVariants)
};

// Carries the object's stage into its battle entity, at the start and after every change.
class ChangeInteractableObjectStateRequestController final : public ObjectComponent {
    void Init() override { Request(); }
    void OnStageChanged(const InteractionStageChangedEvent&) { Request(); }
    void Request();

    Need<InteractableObjectEntity> interactableObjectEntity;
    Need<IInteractionStageProvider> currentInteractionStage;

    ORVANE_FIELDS(interactableObjectEntity, currentInteractionStage)
    ORVANE_HANDLERS(OnStageChanged)
};

} // namespace Orvane::Battle
