/*
 * Checks how a spawn request leads to a visual on its unit, for ordinary units, traps and allies.
 * The fixture configures a look for unit id 1 and one for ally id 3, Spawn builds the entities
 * that the systems read, and each test runs 30 steps so that the loads can finish before it
 * inspects the components. VisualOf shows the result by object name, as the two blueprints differ
 * in nothing else.
 */
#include <optional>

#include "battle/core/allies/ally_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/content/catalog.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/scene/transform.h"
#include "rules/battle/weapon_preset.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Units, traps and allies announced by their spawn requests, each with a root object in the scene: their visuals come
// through the one queue.
struct VisualRequests : Testing::BattleTest {
    VisualRequests() : BattleTest({&RegisterUnitVisualTypes}) {
        Catalog::Get().AddFile("test/wolf.blueprint", R"(<Object name="Wolf"/>)");
        Catalog::Get().AddFile("test/fox.blueprint", R"(<Object name="Fox"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/wolf"}})");
        Configure<AllyVisualRegistry>(R"({"3": {"Visual": "test/fox"}})");
        world = &StartSolo();
    }

    // The unit; it and its request carry its id, as the spawner makes them.
    template <class Id>
    Entity Spawn(Id id) {
        // The root's transform hangs on an entity of its own, which the unit points to through
        // RootEntityReference; the handle is also kept in roots.
        const Handle<SceneObject> root = SceneObject::Create("Root");
        roots.push_back(root);
        const Entity rootEntity = world->CreateEntity();
        world->Add(rootEntity, Ref<Transform>(&root->GetTransform()));
        const Entity unit = world->CreateEntityWith(RootEntityReference{rootEntity}, Ecs::LocalTransform{}, id);
        world->CreateEntityWith(SpawnRequest{unit}, id);
        return unit;
    }

    // An empty string means that the unit holds no UnitVisualReference, so a missing visual can be
    // compared like a name.
    std::string VisualOf(Entity unit) const {
        if (!world->Has<UnitVisualReference>(unit)) {
            return "";
        }
        return world->Get<Transform>(world->Get<UnitVisualReference>(unit).Value).Owner().Name();
    }

    Ecs::World* world = nullptr;
    std::vector<Handle<SceneObject>> roots;
};

TEST_F(VisualRequests, HideAUnitThatDiedBeforeItsVisualCameButNeverATrap) {
    const Entity unit = Spawn(Core::UnitId(1));
    const Entity trap = Spawn(Core::UnitId(1));
    // The trap has the same unit id and the same death as the unit; the added TrapId is the one
    // difference that the checks below rest on.
    world->Add(trap, Core::TrapId(9));
    for (const Entity dead : {unit, trap}) {
        world->Add(dead, LifeCycleState{LifeCycleType::Dead});
        world->Add<DeadTag>(dead);
        world->Add(dead, VisibilityBlocker{});
    }
    const Entity unknown = Spawn(Core::UnitId(2));
    Step(30);

    EXPECT_EQ(VisualOf(unit), "Wolf");
    ASSERT_TRUE(world->Has<DisableVisualTime>(unit));
    EXPECT_EQ(world->Get<DisableVisualTime>(unit).Value, 0);
    EXPECT_EQ(VisualOf(trap), "Wolf");
    EXPECT_FALSE(world->Has<DisableVisualTime>(trap));
    EXPECT_FALSE(world->Has<CurrentMoveData>(world->Get<UnitVisualReference>(trap).Value)) << "a trap's own archetype";
    EXPECT_EQ(VisualOf(unknown), "") << "an id without a look gets none";
}

TEST_F(VisualRequests, GiveAlliesTheirLookAndPutTheirGearOnIt) {
    const Entity first = Spawn(Core::AllyId(3));
    const Entity second = Spawn(Core::AllyId(3));
    world->Add(first, Rules::WeaponPreset{});
    // The mark is taken after the preset was added, so that the add itself does not count as a
    // change; the query then finds the first ally because its preset was touched during the steps.
    // The second ally has no preset and cannot match.
    const Ecs::ChangeVersion before = world->MarkVersion();
    Step(30);

    EXPECT_EQ(VisualOf(first), "Fox");
    EXPECT_EQ(VisualOf(second), "Fox");
    EXPECT_NE(world->Get<UnitVisualReference>(first).Value, world->Get<UnitVisualReference>(second).Value);
    Ecs::Query<Entity, With<Rules::WeaponPreset>, Changed<Rules::WeaponPreset>> rearmed(*world);
    rearmed.SetChangedSince(before);
    EXPECT_EQ(rearmed.Entities(), std::vector<Entity>{first}) << "the gear is shown on the new visual";
}

} // namespace
} // namespace Orvane::Battle
