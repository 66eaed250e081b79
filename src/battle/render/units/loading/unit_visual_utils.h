#pragma once

#include <optional>

#include "platform/ecs/component_type.h"
#include "platform/ecs/entity_manager.h"
#include "platform/scene/scene_object.h"
#include "state/player/sex.h"

namespace Orvane::Battle::UnitVisualUtils {

// The plain components of the visual entity of a unit, which moves, fights and has a sex, and of a trap; the visual's
// transform, animator and renderer controller are added with each visual.
Ecs::Archetype CreateUnitVisualArchetype();
Ecs::Archetype CreateTrapVisualArchetype();

// Hangs the visual under the unit's root, switches it on and gives it a visual entity of the archetype that dies with
// the unit. The sex is kept where the archetype has one.
Ecs::Entity CompleteSpawnVisual(Ecs::EntityManager& entities, const Ecs::Archetype& archetype, SceneObject& visual,
                                Orvane::Transform& root, Ecs::Entity unit, std::optional<State::Sex> sex);

// Puts a copy of the blueprint in place of the visual when it was made for another sex.
void UpdateVisual(Ecs::EntityManager& entities, const SceneObject& blueprint, Ecs::Entity unit, State::Sex sex,
                  Ecs::Entity root, Ecs::Entity visualEntity);

// Writes the unit's presets back as they are, so that its equipment is shown on its visual again.
void TriggerUpdateVisualSystems(Ecs::EntityManager& entities, Ecs::Entity unit);

} // namespace Orvane::Battle::UnitVisualUtils
