#pragma once

#include <concepts>

#include "battle/core/world/visual_blueprint_authoring.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// The markers that show a skill's reach while it is aimed or prepared, each tied to the entity it was made for.

// What the reference components below have in common: the visual entity of the marker they name.
template <class T>
concept IEntityReferenceComponent = requires(T reference) {
    { reference.Entity } -> std::convertible_to<Ecs::Entity>;
};

// On the aim-input entity.
struct SkillAimMarkerReference {
    Ecs::Entity Entity;
    Core::SkillId SkillId;
};

// On the aim-input entity.
struct SkillAimRangeReference {
    Ecs::Entity Entity;
    Core::SkillId SkillId;
};

// On a unit that prepares a skill.
struct SkillPrepareRangeReference {
    Ecs::Entity Entity;
};

// On a unit that prepares a skill.
struct SkillPrepareCastProgressMarkerReference {
    Ecs::Entity Entity;
};

// The blueprint of the range marker, which is made at once rather than loaded.
struct PlayerAimRangeVFXBlueprint : IVisualObjectReference {};

class PlayerAimRangeVFXAuthoring final : public VisualBlueprintAuthoring<PlayerAimRangeVFXBlueprint> {};

} // namespace Orvane::Battle
