/*
 * Supplies the component sets and the recorded steps from which a trap is built. Local spawning
 * and the relay both follow one order: SpawnTrap for the unit and its request, SpawnTrapRoot for
 * the root, then SetTrapParameters for the values that the two share. The steps go into a command
 * buffer, so the entities they return are placeholders until it is played back.
 */
#include "battle/core/traps/trap_utils.h"

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "core/random/random_utils.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle::TrapUtils {
namespace {

// The list serves all roots, and Extra adds to it. SelfRootComponents passes Self, by which
// TrapEffectSystem and SendTrapStateSystem pick the traps to roll for and to send.
template <class... Extra>
Ecs::Archetype RootWith() {
    return Ecs::ArchetypeOf<Core::TrapId, Ecs::LocalTransform, Ecs::LinkedEntity, TrapRootTag, TrapState, TrapTag,
                            IndividualRandomData, UnitEntityReference, ObstacleReference, Transform, UnitGroup,
                            CleanUpTransformComponent, BattleObjectId, HealthParameter, Extra...>();
}

} // namespace

const Ecs::Archetype& SpawnerComponents() {
    // Built on the first call and then kept, so the returned reference stays valid afterwards.
    static const Ecs::Archetype components = Ecs::ArchetypeOf<Rules::TrapSpawnerConfig, TrapsSpawned, IsLocked>();
    return components;
}

const Ecs::Archetype& RootComponents() {
    static const Ecs::Archetype components = RootWith<>();
    return components;
}

const Ecs::Archetype& SelfRootComponents() {
    static const Ecs::Archetype components = RootWith<Self>();
    return components;
}

Ecs::Entity SpawnTrap(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      Core::TrapId trapId) {
    const Ecs::Entity unit = commands.Instantiate(blueprint);
    const Ecs::Entity request = commands.CreateEntity(requestArchetype);
    commands.Set(request, SpawnRequest{unit});
    // The id is what makes this a trap's request: the trap spawn systems query for SpawnRequest
    // together with TrapId.
    commands.Set(request, trapId);
    return unit;
}

// Links the two both ways. Damage and network events arrive at the unit and need its root, while
// the effect starts from the root and needs its unit. The unit must be recorded first.
Ecs::Entity SpawnTrapRoot(Ecs::CommandBuffer& commands, Ecs::Entity unit, const Ecs::Archetype& rootArchetype) {
    const Ecs::Entity root = commands.CreateEntity(rootArchetype);
    commands.Append(root, Ecs::LinkedEntity{unit});
    commands.Set(root, UnitEntityReference{unit});
    commands.Set(unit, RootEntityReference{root});
    return root;
}

void SetTrapParameters(Ecs::CommandBuffer& commands, const SpawnParameters& parameters, float health, Ecs::Entity unit,
                       Ecs::Entity root) {
    for (const Ecs::Entity entity : {unit, root}) {
        commands.Set(entity, parameters.TrapId);
        commands.Set(entity, Ecs::LocalTransform{parameters.Position, parameters.Rotation});
        commands.Set(entity, HealthParameter{health});
        commands.Set(entity, IndividualRandomData{Core::RandomUtils::CreateFromId(parameters.TrapId.Value)});
    }
}

} // namespace Orvane::Battle::TrapUtils
