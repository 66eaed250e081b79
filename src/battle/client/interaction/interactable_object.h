#pragma once

#include <cstdint>

#include "configuration/core/currency_item.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "model/battle/interactable_object_type.h"
#include "platform/ecs/component.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

// Whatever the local player can use has one entity of these components, which points back at the object's group.

using Model::InteractableObjectType, Model::InteractionStage;

struct InteractableObject {
    InteractableObjectType Type = InteractableObjectType::Undefined;
};

struct InteractionCostData {
    Rules::InteractionCostType InteractionCostType = Rules::InteractionCostType::Free;
    Configuration::ItemPrice CostItem;

    bool operator==(const InteractionCostData&) const = default;
};

// The interactions of both stages.
struct InteractionVariants {
    Core::InteractionId FirstInteractionId;
    std::uint16_t FirstTickCount = 0;
    Core::InteractionId SecondInteractionId;
    std::uint16_t SecondTickCount = 0;
    Battle::InteractionCostData InteractionCostData;
};

// The current interaction takes its prepare time this many times.
struct InteractionTickCount {
    std::uint16_t TickCount = 0;
};

// It can be targeted and used.
struct IsActive {
    bool Value = false;
};

// Switched on by the cast of an interaction, and off by whoever acts on that.
struct IsInteracted {
    static constexpr auto Traits = Ecs::Enableable;
};

// Its kind is in the mask of BlockInteractableObjects.
struct InteractionBlocked {
    static constexpr auto Traits = Ecs::Enableable;
};

// How near the player must be for it to become the InteractTarget.
struct TargetingDistance {
    float DistanceSq = 0;
};

// Its events go here, and the group's scene object is destroyed with it.
struct InteractableObjectParentGroupReference {
    Handle<GroupComponent> Value;
};

struct InteractableObjectStage {
    InteractionStage Stage = InteractionStage::First;
};

struct ChangeInteractableObjectStateRequest {
    static constexpr auto Traits = Ecs::Enableable;

    Battle::InteractionStage InteractionStage = InteractionStage::First;
};

// Only some objects have the following.

// Every member has the object, and the ExecuteParameters of its owner say who got it. Its requests have this too.
struct SharedObjectTag {};
struct DestroyObstacleOnDisable {};
struct DestroyWhenDisableTag {};

struct DestroyTime {
    // On the world's clock.
    double Time = 0;
};

// On the current target, where the presentation keeps its marker.
struct InteractTargetMarkerReference {
    Ref<Object> Value;
};

// On the terminal, trap or knockdown that owns an object.
struct InteractableObjectReference {
    Ecs::Entity Value;
};

// On a dead unit that has had its chance of leaving a container.
struct UnitContainerSpawnedTag {};

} // namespace Orvane::Battle
