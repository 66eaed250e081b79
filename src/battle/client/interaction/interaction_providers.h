#pragma once

#include <cstdint>

#include "battle/client/interaction/interactable_object.h"
#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

// What an interactable object declares in its group.

class IInteractionProvider : public virtual Object {
public:
    virtual Core::InteractionId CurrentInteractionId() const = 0;
    virtual std::uint16_t TickCount() const = 0;
    virtual Battle::InteractionCostData InteractionCostData() const = 0;
    virtual bool RequireLocationCompletion() const = 0;
    virtual InteractionVariants GetInteractionVariants() const = 0;
};

// One free interaction for both stages, set in a blueprint.
class InteractionProvider final : public AutoDefineComponent, public IInteractionProvider {
public:
    Core::InteractionId CurrentInteractionId() const override { return interactionId; }
    void SetCurrentInteractionId(Core::InteractionId id) { interactionId = id; }
    std::uint16_t TickCount() const override { return tickCount; }
    Battle::InteractionCostData InteractionCostData() const override { return {}; }
    bool RequireLocationCompletion() const override { return false; }
    InteractionVariants GetInteractionVariants() const override {
        return {interactionId, tickCount, interactionId, tickCount};
    }

private:
    Core::InteractionId interactionId;
    std::uint16_t tickCount = 0;

    ORVANE_FIELDS(interactionId, tickCount)
};

// The interactions of an object that is made from configuration.
class InteractionDataProvider final : public Data, public IInteractionProvider {
public:
    // Free, and of one tick in both stages.
    explicit InteractionDataProvider(Core::InteractionId id) : variants{id, 1, id, 1} {}
    explicit InteractionDataProvider(const Rules::InteractionConfig& config)
        : variants{config.InteractionId,
                   config.TickCount,
                   config.SecondInteractionId,
                   config.SecondTickCount,
                   {config.interactionCostType, config.CostItem}},
          requireLocationCompletion(config.RequireLocationCompletion) {}

    Core::InteractionId CurrentInteractionId() const override { return variants.FirstInteractionId; }
    std::uint16_t TickCount() const override { return variants.FirstTickCount; }
    Battle::InteractionCostData InteractionCostData() const override { return variants.InteractionCostData; }
    bool RequireLocationCompletion() const override { return requireLocationCompletion; }
    InteractionVariants GetInteractionVariants() const override { return variants; }

private:
    InteractionVariants variants;
    bool requireLocationCompletion = false;
};

// Sends an InteractionStageChangedEvent when the stage changes.
class IInteractionStageProvider : public virtual Object {
public:
    virtual InteractionStage Value() const = 0;
    virtual void UpdateStage() = 0;
};

// An object without one is always available.
class IInteractableObjectAvailableProvider : public virtual Object {
public:
    virtual bool IsAvailable() const = 0;
};

class InteractableObjectTypeProvider final : public AutoDefineComponent {
public:
    InteractableObjectType Type() const { return type; }

private:
    InteractableObjectType type = InteractableObjectType::Undefined;

    ORVANE_FIELDS(type)
};

// Defined in the object's group once it has an entity.
class InteractableObjectEntity final : public Data {
public:
    explicit InteractableObjectEntity(Ecs::Entity object) : Entity(object) {}

    const Ecs::Entity Entity;
};

// Define one in the location's group to change the stage of an object. It is taken out again.
class ChangeInteractableObjectStateRequestProvider final : public Data {
public:
    ChangeInteractableObjectStateRequestProvider(Ecs::Entity object, Battle::InteractionStage stage)
        : Entity(object), InteractionStage(stage) {}

    const Ecs::Entity Entity;
    const Battle::InteractionStage InteractionStage;
};

} // namespace Orvane::Battle
