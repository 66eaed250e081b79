/*
 * Prepares battle worlds in which bare units can act, and writes into those units the requests
 * that the action systems pick up. The constructor registers system folders and rule registries,
 * which must be there before a world is started. Units are then created from the player's
 * blueprint components, with fixed parameters in place of configured ones. A request only sets
 * components: the test has to step the worlds for anything to happen.
 */
#include "support/battle/acting_unit_test_fixture.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/actions/systems/module.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/interaction/systems/module.h"
#include "battle/core/life/systems/module.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/systems/module.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/interaction_config.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Testing {

using namespace Battle;

ActingUnitTest::ActingUnitTest(std::initializer_list<RegisterFunction> moreFolders)
    : BattleTest({&RegisterActionTypes, &RegisterLifeTypes, &RegisterInteractionTypes, &RegisterMovementTypes}) {
    // An initializer list cannot be extended for the base constructor, so the further folders are
    // registered here. That is still early enough, as systems are gathered when a world is
    // created.
    for (const RegisterFunction folder : moreFolders) {
        TypeRegistry::AddModule(fmt::format("orvane.battle.{}", TypeRegistry::Modules().size()), folder);
    }
    ConfigureSingleton<Rules::BattleConfigRegistry>(R"({
        "KnockdownParameters": {"KnockdownTime": 3, "ResurrectHealthPercent": 0.3, "KnockdownSpeedMultiplier": -0.5},
        "EnergyShieldConfigs": {"PassthroughPercent": 0.2}
    })");
    Configure<Rules::InteractionConfigRegistry>().Add(InteractionUtils::ResurrectInteractionId,
                                                      {.ActionTimeParameters = {.PrepareTime = 1}});
    // Both registries are defined without entries, so that they reach the worlds started later.
    Configure<Rules::UnitConfigRegistry>();
    Configure<Rules::AllyConfigRegistry>();
}

Ecs::World& ActingUnitTest::Furnish(Ecs::World& world) {
    world.CreateEntityWith(NavMeshOffset{});
    // The counter starts at two players however many units the test adds.
    world.CreateEntityWith(PlayersCounter{.Count = 2, .AliveCount = 2});
    return world;
}

Entity ActingUnitTest::CreatePlayer(Ecs::World& world, const Vector3& position, bool isOwn) {
    const Entity unit = world.CreateEntity(MakeRef<UnitBlueprintComponents>()->GetPlayerComponents());
    world.Remove<Ecs::BlueprintTag>(unit);
    // Enableable components are switched off, so the unit starts with no request in force. Request
    // and RequestInteraction switch on just what they write.
    for (const Ecs::ComponentType type : world.TypesOf(unit)) {
        if (type.IsEnableable()) {
            world.SetEnabled(unit, type, false);
        }
    }
    if (isOwn) {
        world.Add<Self>(unit);
    }
    world.Write<LocalTransform>(unit).Position = position;
    world.Write<HealthParameter>(unit).Value = 1000;
    // The value and its base are set together, so that the two agree from the start.
    world.Write<MaxHealthParameter>(unit).Value = world.Write<MaxHealthParameter>(unit).BaseValue = 1000;
    world.Write<MoveSpeedParameter>(unit).Value = world.Write<MoveSpeedParameter>(unit).BaseValue = 2;
    world.Write<RotationSpeedParameter>(unit).Value = 720;
    // The request is handled in the step that follows. That step moves every started world on by
    // 0.02 s, not only this one.
    world.CreateEntityWith(SpawnRequest{unit});
    Step();
    return unit;
}

Entity ActingUnitTest::AddPlayer(Ecs::World& world, const Vector3& position) {
    return CreatePlayer(world, position, true);
}

ActingUnitTest::SharedUnit ActingUnitTest::AddSharedPlayer(Ecs::World& owner, Ecs::World& other,
                                                           const Vector3& position) {
    const SharedUnit unit{CreatePlayer(owner, position, true), CreatePlayer(other, position, false)};
    // Braces evaluate left to right, so the own unit is created first. Creating the two units
    // takes a frame each and Mirror takes four, so the call moves the clock by 6 frames, or 0.12
    // s.
    Mirror(owner, unit.Own, other, unit.Copy);
    return unit;
}

void ActingUnitTest::Request(Ecs::World& world, Entity unit, const ActionRequest& request, const ActionTarget& aim) {
    world.SetAndEnable(unit, request);
    // The aim is written even when it is the default one, so that a target from an earlier request
    // does not linger.
    world.SetAndEnable(unit, aim);
}

void ActingUnitTest::RequestInteraction(Ecs::World& world, Entity unit, Core::InteractionId id, float prepareDuration,
                                        Entity object) {
    Request(world, unit,
            {.Action = PlayerActions::Interact,
             .InterruptMask = InterruptUtils::CreateInterruptMaskByAll(),
             .PrepareDuration = prepareDuration,
             .CastDuration = 0.1f},
            {.HasTarget = !object.IsNull(), .Target = object});
    const auto* owner = world.Find<InteractableObjectOwner>(object);
    // An object without an owner component passes a null entity as the owner.
    world.SetAndEnable(unit, InteractActionParameters{id, owner ? owner->Entity : Entity(), 1, 7});
}

} // namespace Orvane::Testing
