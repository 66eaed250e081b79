/*
 * Looks up and raises a unit's grudges in its aggression list, and records requests that carry one
 * enemy to a pack. A negative index from FindIndex means that the enemy is not listed.
 */
#include "battle/core/ai/model/awareness.h"

#include "battle/core/life/destroy_tombstone.h"

namespace Orvane::Battle {

// The result points into the buffer itself, so use it before anything is added to the list.
const AggressionBufferElement* AggroUtils::FindEnemy(const Ecs::EntityManager& entities, Ecs::Entity aggression,
                                                     Ecs::Entity target) {
    const auto& enemies = entities.Get<AggressionBufferElement>(aggression);
    const int index = FindIndex(enemies, target);
    return index >= 0 ? &enemies[index] : nullptr;
}

bool AggroUtils::IsTargetVisible(const Ecs::EntityManager& entities, Ecs::Entity aggression, Ecs::Entity target) {
    return IsTargetVisible(entities.Get<AggressionBufferElement>(aggression), target);
}

// Points add up: 3 on top of 5 gives 8. Nothing is clamped or removed, so -4 on 3 leaves an entry
// at -1, which IsValidTarget rejects.
void AggroUtils::AddPoints(Ecs::Buffer<AggressionBufferElement>& enemies, Ecs::Entity enemy, float points) {
    if (const int index = FindIndex(enemies, enemy); index >= 0) {
        enemies[index].Points += points;
    } else {
        enemies.Add({.Entity = enemy, .Points = points});
    }
}

Ecs::Archetype UnitPackAggroUtils::CreateUnitPackAggroRequestArchetype() {
    return Ecs::ArchetypeOf<UnitPackAggroRequest, Core::UnitPackId, AggressionBufferElement, DestroyTombstone>();
}

void UnitPackAggroUtils::CreateUnitPackAggroRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                                                    Core::UnitPackId packId, const AggressionBufferElement& enemy) {
    const Ecs::Entity request = commands.CreateEntity(archetype);
    commands.Set(request, packId);
    commands.Append(request, enemy);
}

} // namespace Orvane::Battle
