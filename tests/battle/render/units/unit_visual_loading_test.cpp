/*
 * Checks how units in a location get their looks, which are loaded while the game goes on. The
 * tests ask for units with SpawnUnitRequest, step the world and follow the references between
 * unit, visual entity and root. They cover both ends of a look's life: attached under the unit's
 * root, and gone when the unit is destroyed, even if that happens before the look has arrived.
 */
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "model/battle/spawn_requests.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/content/content.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/location/location_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Units of the yard that have a look of their own.
struct UnitVisualLoading : Testing::LocationTest {
    // Sounds are configured for type 5 alone, which leaves the spawned dummies without an entry,
    // as the first test expects.
    UnitVisualLoading() : LocationTest({&RegisterUnitVisualTypes}) {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        Configure<UnitTypeVisualRegistry>(R"({"5": {"SoundType": "Small"}})");
    }

    // The player's unit is left out, so the count is of the units the test asked for.
    std::vector<Entity> Units() const { return Query<With<UnitTag>, Without<Player>>(World()).Entities(); }

    // Copies of the look in any scene, shown or not.
    static int Copies() {
        int count = 0;
        // The search goes by transform and matches the object's name, inactive ones included, so a
        // hidden leftover is counted too.
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Orvane::Transform>(), true)) {
            count += found->Owner().Name() == "DummyVisual" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UnitVisualLoading, GivesUnitsOfOneFrameCopiesOfOneLoad) {
    Enter();
    // The three requests are sent before any step, so the units ask for the same look together.
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        group->Send(Model::SpawnUnitRequest{.UnitId = Dummy, .Position = {x, 0, 6}});
    }
    StepFor(0.3);

    const std::vector<Entity> units = Units();
    ASSERT_EQ(units.size(), 3u);
    std::vector<const SceneObject*> visuals;
    for (const Entity unit : units) {
        ASSERT_TRUE(World().Has<UnitVisualReference>(unit));
        const Entity visual = World().Get<UnitVisualReference>(unit).Value;
        // The link runs both ways: the unit names its visual and the visual names the unit.
        EXPECT_EQ(World().Get<UnitReference>(visual).Value, unit);
        const auto& transform = World().Get<Orvane::Transform>(visual);
        EXPECT_TRUE(transform.Owner().IsActiveInHierarchy());
        EXPECT_EQ(transform.Owner().Name(), "DummyVisual");
        const Entity root = World().Get<RootEntityReference>(unit).Value;
        EXPECT_EQ(transform.Owner().Parent(), &World().Get<Orvane::Transform>(root).Owner())
            << "it hangs under the unit's root";
        EXPECT_LT(Distance(transform.Position(), PositionOf(unit)), 0.01f) << "and stands where the unit is";
        const auto* group = World().Find<UnitGroup>(root);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->Cast<Relay::NetworkObjectId>().Get() != nullptr, true) << "its group knows its relay id";
        visuals.push_back(&transform.Owner());
        EXPECT_EQ(World().Get<Model::UnitSizeSoundTypeData>(unit).SoundType, Model::UnitSizeSoundType::Big)
            << "a type without an entry sounds big";
    }
    // Sharing one load must not mean sharing one object, or the units would move a single figure
    // between them.
    EXPECT_NE(visuals[0], visuals[1]);

    const Entity first = units.front();
    // Taken before the unit is destroyed, since the reference goes with it.
    const Entity visual = World().Get<UnitVisualReference>(first).Value;
    World().DestroyEntity(first);
    Step(2);
    EXPECT_FALSE(World().Exists(visual)) << "the visual entity goes with its unit";
}

TEST_F(UnitVisualLoading, ALookThatComesForAUnitThatIsGoneIsNotLeftBehind) {
    Enter();
    group->Send(Model::SpawnUnitRequest{.UnitId = Dummy, .Position = {0, 0, 6}});
    // Stops at the first frame that has the unit, while its look is still on the way, and gives up
    // after ten.
    for (int frame = 0; frame < 10 && Units().empty(); ++frame) {
        Step();
    }
    ASSERT_EQ(Units().size(), 1u);
    const Entity unit = Units().front();
    // If the look were already there, the rest would test ordinary removal and not a late arrival.
    ASSERT_FALSE(World().Has<UnitVisualReference>(unit)) << "the look should still be loading";

    World().DestroyEntity(unit);
    // The same 0.3 seconds in which the first test's looks arrive, so the load has time to finish
    // for the missing unit.
    StepFor(0.3);
    EXPECT_EQ(Copies(), 0);
}

} // namespace
} // namespace Orvane::Battle
