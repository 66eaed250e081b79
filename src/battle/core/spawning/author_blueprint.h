#pragma once

#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle::SpawnUtils {

// A blueprint of these components, with every enableable one disabled. The list must have a LinkedEntity buffer.
Ecs::Entity AuthorBlueprint(Ecs::EntityManager& entities, const Ecs::Archetype& components, std::string_view name);

} // namespace Orvane::Battle::SpawnUtils
