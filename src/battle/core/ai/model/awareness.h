#pragma once

#include "battle/core/ai/aggression_components.h"
#include "core/ids/ids.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"

// How a unit comes to have enemies. All of these components but the last are on its aggression entity.
namespace Orvane::Battle {

struct PerceptionSettings {
    float HearingRangeSq = 0;
    bool IgnoreObstacles = false;
    float VisionRangeSq = 0;
    // The full width of the cone, in degrees.
    float VisionAngle = 0;
    float DetectionRangeSq = 0;
    float AggressionOnVision = 0;
};

// An enemy that was noticed in this AI update. The list never outgrows its capacity.
struct PerceptedTargetBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(4) | Ecs::Inline;

    Ecs::Entity Entity;
};

// A noticed enemy that no wall hides, and the points that the sight is worth.
struct VisibleTargetBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(8) | Ecs::Inline;

    Ecs::Entity Entity;
    float InitAggro = 0;
};

// An enemy that is further away is forgotten.
struct AIEvadeDistance {
    float DistanceSq = 0;
};

// Enabled for an ally that takes up its player's fights.
struct AIAssistAttack {
    static constexpr auto Traits = Ecs::Enableable;

    // Points for each point of damage that a player deals.
    float Coef = 0;
    // Whether the ally's own damage works those points off.
    bool DecayAggression = false;
};

// An entity that calls a pack against the enemy in its aggression list.
struct UnitPackAggroRequest {};

namespace AggroUtils {

constexpr bool IsValidTarget(const AggressionBufferElement& enemy) {
    return enemy.Visible && enemy.Points > 0;
}

// Null when the unit holds nothing against the target.
const AggressionBufferElement* FindEnemy(const Ecs::EntityManager& entities, Ecs::Entity aggression,
                                         Ecs::Entity target);
bool IsTargetVisible(const Ecs::EntityManager& entities, Ecs::Entity aggression, Ecs::Entity target);
// Inline, as the scorers ask it of every action in every update.
inline bool IsTargetVisible(const Ecs::Buffer<AggressionBufferElement>& enemies, Ecs::Entity target) {
    const int index = FindIndex(enemies, target);
    return index >= 0 && IsValidTarget(enemies[index]);
}
// A new enemy starts out unseen.
void AddPoints(Ecs::Buffer<AggressionBufferElement>& enemies, Ecs::Entity enemy, float points);

} // namespace AggroUtils

namespace UnitPackAggroUtils {

Ecs::Archetype CreateUnitPackAggroRequestArchetype();
void CreateUnitPackAggroRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Core::UnitPackId packId,
                                const AggressionBufferElement& enemy);

} // namespace UnitPackAggroUtils

} // namespace Orvane::Battle
