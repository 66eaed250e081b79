#pragma once

#include <vector>

#include "battle/core/world/battle_systems.h"
#include "rules/battle/spawner_configs.h"
#include "support/combat/combat_test_fixture.h"
#include "support/computing_member/computing_member.h"

namespace Orvane::Testing {

// Worlds that fight and have everything that fills a location: spawners, allies, traps, mines, arenas and the maze. The
// ground is flat, and reaches 20 m from the origin.
class WorldContentTest : public CombatTest {
public:
    static constexpr Core::LocationId Location{1};

protected:
    explicit WorldContentTest(std::initializer_list<RegisterFunction> moreFolders = {});

    Ecs::World& Solo() { return StartSolo(); }
    Ecs::World& Member() { return Join(); }
    ComputingMember Authority() { return ComputingMember(Member()); }

    // As a location builds it: empty, with nothing spawned yet.
    static Ecs::Entity AddRoom(Ecs::World& world, bool isLocked = false);

    // Steps through a whole reset, until what it spawns is finished.
    static void ResetLocation(Ecs::World& world);

    // The member's own player, as a match brings it in. `prepare` sees it before the spawn group does.
    static Ecs::Entity Enter(Ecs::World& world, const std::function<void(Ecs::Entity)>& prepare = {});

    // Steps until the unit is dead, or knocked down.
    static void Kill(Ecs::World& world, Ecs::Entity unit);

    // An object that stands for the entity, to aim an interaction at.
    static Ecs::Entity InteractableFor(Ecs::World& world, Ecs::Entity owner);

    template <class... Components>
    static std::vector<Ecs::Entity> All(Ecs::World& world) {
        return Ecs::Query<Ecs::With<Components...>>(world).Entities();
    }

    template <class... Components>
    static int Count(Ecs::World& world) {
        return Ecs::Query<Ecs::With<Components...>>(world).Count();
    }

    template <class... Components>
    static Ecs::Entity Only(Ecs::World& world) {
        return Ecs::Query<Ecs::With<Components...>>(world).SingleEntity();
    }

    // The entity by which another member knows it.
    static Ecs::Entity CopyOf(const Ecs::World& owner, Ecs::Entity original, const Ecs::World& other);
};

} // namespace Orvane::Testing
