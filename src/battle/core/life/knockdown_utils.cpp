/*
 * Describes and creates the entity that stands for a knockdown. Callers choose an archetype, plain
 * or with one extra component, and pass it to CreateKnockdownEntity, which fills in the common
 * values.
 */
#include "battle/core/life/knockdown_utils.h"

#include "battle/core/life/knockdown.h"
#include "battle/core/replication/replica.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle::KnockdownUtils {

using namespace Ecs;

const Rules::KnockdownParameters& Parameters(const EntityManager& entities) {
    return entities.Singleton<Rules::BattleConfigRegistry>().GetSingleton().KnockdownParameters;
}

// KnockdownRequest is part of the archetype, so a knockdown is marked as new from the moment it
// exists.
const Archetype& KnockdownComponents() {
    static const Archetype components =
        ArchetypeOf<KnockdownTarget, BattleObjectId, KnockdownTime, KnockdownState, KnockdownRequest, LinkedEntity>();
    return components;
}

Archetype KnockdownComponentsWith(ComponentType extra) {
    Archetype archetype = KnockdownComponents();
    archetype.push_back(extra);
    return archetype;
}

Entity CreateKnockdownEntity(CommandBuffer& commands, const Archetype& archetype, Entity target,
                             const Relay::NetworkObjectId& targetId, double currentTime, float knockdownTime) {
    const Entity knockdown = commands.CreateEntity(archetype);
    // The duration is in the unit of server time: a start of 100 with 30 to go ends at 130. The
    // pause fields keep their defaults, as nobody is raising the unit yet.
    commands.Set(knockdown, KnockdownTime{.Start = currentTime, .End = currentTime + knockdownTime});
    commands.Set(knockdown, KnockdownTarget{target});
    commands.Set(knockdown, BattleObjectId{targetId});
    commands.Set(knockdown, KnockdownState{KnockdownStateType::Knocked});
    return knockdown;
}

} // namespace Orvane::Battle::KnockdownUtils
