#pragma once

#include "battle/core/actions/action_components.h"
#include "core/ids/ids.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Testing {

// Worlds with the systems of actions, life, interactions and movement, and bare units to run them on.
//
// A knockdown lasts 3 s, and being raised takes 1 s and gives back 30 %. A fifth of all damage passes the shield.
class ActingUnitTest : public BattleTest {
protected:
    explicit ActingUnitTest(std::initializer_list<RegisterFunction> moreFolders = {});

    // A world with the singletons that a location brings, and two players said to be standing.
    Ecs::World& Solo() { return Furnish(StartSolo()); }
    Ecs::World& Member() { return Furnish(Join()); }

    // An own player with 1000 health, who walks 2 m and turns 720 degrees a second. Steps until it has its agent.
    static Ecs::Entity AddPlayer(Ecs::World& world, const Vector3& position = {});

    // One unit as two members know it.
    struct SharedUnit {
        Ecs::Entity Own;
        Ecs::Entity Copy;
    };
    static SharedUnit AddSharedPlayer(Ecs::World& owner, Ecs::World& other, const Vector3& position = {});

    static void Request(Ecs::World& world, Ecs::Entity unit, const Battle::ActionRequest& request,
                        const Battle::ActionTarget& aim = {});

    // An interaction that anything interrupts.
    static void RequestInteraction(Ecs::World& world, Ecs::Entity unit, Core::InteractionId id, float prepareDuration,
                                   Ecs::Entity object = {});

private:
    static Ecs::World& Furnish(Ecs::World& world);
    static Ecs::Entity CreatePlayer(Ecs::World& world, const Vector3& position, bool isOwn);
};

} // namespace Orvane::Testing
