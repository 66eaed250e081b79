#pragma once

#include <cstdint>

#include "battle/core/world/visual_blueprint_authoring.h"
#include "platform/ecs/component.h"
#include "platform/scene/transform.h"

// A trap is two entities: a unit, which takes the damage, and a root, which owns the unit and holds the state.
namespace Orvane::Battle {

// A trap whose chance fails stays Activated.
enum class TrapStateType : std::int32_t { Ready, Activated, Completed };

struct TrapRootTag {};

struct TrapState {
    TrapStateType State = TrapStateType::Ready;

    bool operator==(const TrapState&) const = default;
};

// On the root.
struct UnitEntityReference {
    Ecs::Entity Value;
};

// Singletons: what the presentation shows a trap with, and where it puts the copies.
struct TrapRootBlueprint : IVisualObjectReference {};

struct TrapSpawnParent {
    Handle<Orvane::Transform> Transform;
};

} // namespace Orvane::Battle
