/*
 * Creates an entity from a component list, enters it as the first member of its own linked group,
 * names it, and leaves its enableable components for later code to switch on.
 */
#include "battle/core/spawning/author_blueprint.h"

namespace Orvane::Battle::SpawnUtils {

Ecs::Entity AuthorBlueprint(Ecs::EntityManager& entities, const Ecs::Archetype& components, std::string_view name) {
    const Ecs::Entity blueprint = entities.CreateEntity(components);
    entities.Write<Ecs::LinkedEntity>(blueprint).Add({blueprint});
    entities.SetName(blueprint, name);
    for (const Ecs::ComponentType type : components) {
        if (type.IsEnableable()) {
            entities.SetEnabled(blueprint, type, false);
        }
    }
    return blueprint;
}

} // namespace Orvane::Battle::SpawnUtils
