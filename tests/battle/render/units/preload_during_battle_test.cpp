/*
 * Checks that the preloader skips a weapon it has collected before, counts a new one as requested,
 * and empties its requests after a frame in which nothing was added.
 */
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "platform/content/catalog.h"
#include "rules/battle/weapon_registry.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Battle {
namespace {

constexpr Core::WeaponId Axe{77};

// The yard as the client shows it, where the Sword and an axe that nobody holds have a look.
struct PreloadDuringBattle : Testing::ShownLocationTest {
    PreloadDuringBattle() {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Catalog::Get().AddFile("test/weapon.blueprint", R"(<Object name="Weapon"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        Configure<WeaponVisualRegistry>(
            R"({"1": {"VisualReference": "test/weapon"}, "77": {"VisualReference": "test/weapon"}})");
        // The axe is known as a weapon and has a look, yet no unit holds it, so nothing has
        // collected it before the test does.
        Configure<Rules::WeaponRegistry>(R"({"77": {}})");
    }
};

TEST_F(PreloadDuringBattle, LoadsWhatTheUnitsHoldOnceTheyStopChanging) {
    Enter();
    // The wait lets the units' own equipment be collected and loaded, so the counts below start
    // from zero.
    StepFor(0.2);
    const Ref<AssetsPreloader> preloader = group->Cast<AssetsPreloader>();
    ASSERT_TRUE(preloader);
    EXPECT_EQ(preloader->RequestedCount(), 0u) << "what was collected has been loaded";

    preloader->Add(Sword);
    EXPECT_EQ(preloader->RequestedCount(), 0u) << "the player's sword was collected already";
    preloader->Add(Axe);
    EXPECT_EQ(preloader->RequestedCount(), 1u);
    // No weapon is added during this step, which is what takes the count from 1 back to 0.
    Step();
    EXPECT_EQ(preloader->RequestedCount(), 0u) << "a quiet frame starts the load";
}

} // namespace
} // namespace Orvane::Battle
