/*
 * Checks two things that a location shows: the recommended parameters looked up by tier and rank,
 * and the lights that switch between repaired and broken. The lookup is tested on entries read
 * from JSON, with requests beyond the data and with a tier that has no ranks. The lights are
 * tested on a small scene where markers are tied to a switcher by id, by setting a state, loading
 * the scene and then stepping time through the flicker.
 */
#include <gtest/gtest.h>

#include "battle/render/objects/location_visuals.h"
#include "battle/render/objects/systems/module.h"
#include "model/flow/flow_events.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

TEST(LocationRecommendedParameters, TakeTheRankOfTheTierOrTheLastThereIs) {
    // The tier inside a rank's parameters is a value of its own: the second rank of tier 2
    // recommends tier 3, so a result's tier may differ from the one asked for.
    const auto entry = Testing::ReadEntry<LocationRecommendedParametersEntry>(R"({"Parameters": [
        {"Tier": 1, "ParametersByRank": [{"Tier": 1, "Level": 1}, {"Tier": 1, "Level": 5}]},
        {"Tier": 2, "ParametersByRank": [{"Tier": 2, "Level": 10}, {"Tier": 3, "Level": 20}]}]})");
    struct Case {
        std::uint8_t Tier;
        std::uint16_t Rank;
        LocationRecommendedParameters Expected;
    };
    // Ranks count from 0, so tier 1 rank 1 is level 5, and rank 7 falls back to that last one.
    // Tier 9 does not exist and gives the last rank of the last tier, {3, 20}, even though rank 0
    // was asked for.
    for (const Case& row : {Case{1, 1, {1, 5}}, Case{1, 7, {1, 5}}, Case{2, 0, {2, 10}}, Case{9, 0, {3, 20}}}) {
        EXPECT_EQ(entry.GetByTierAndRank(row.Tier, row.Rank), row.Expected) << int(row.Tier) << " " << row.Rank;
    }
    // With no tiers at all the answer is a default value and not an exception.
    EXPECT_EQ(LocationRecommendedParametersEntry{}.GetByTierAndRank(1, 1), LocationRecommendedParameters{});
    // Three ranks of tier 2, in order from rank 0; the third is past the end and repeats the last.
    EXPECT_EQ(entry.GetSource(3, 2), (std::vector<LocationRecommendedParameters>{{2, 10}, {3, 20}, {3, 20}}));

    // A tier without ranks is a fault of the data, told as one rather than read past its end.
    const auto broken = Testing::ReadEntry<LocationRecommendedParametersEntry>(
        R"({"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 1, "Level": 1}]}, {"Tier": 2}]})");
    EXPECT_EQ(broken.GetByTierAndRank(1, 3), (LocationRecommendedParameters{1, 1}));
    EXPECT_THROW(broken.GetByTierAndRank(2, 0), InvalidOperationException);
    // Tier 5 falls back to the last tier, which is the one without ranks, so it throws just as
    // tier 2 does.
    EXPECT_THROW(broken.GetByTierAndRank(5, 0), InvalidOperationException);
}

// Lamps lit while the lights are repaired, embers while they are broken.
struct Lights : Testing::ContainerTest {
    Lights() {
        TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes);
        // Id 3 stands in both lists of the switcher, to settle which list wins.
        Catalog::Get().AddFile("test/lights.blueprint", R"(
            <Object name="Lights">
              <SceneVisualMarker name="LampMarker" root="Lamp" id="1"><Object name="Lamp"/></SceneVisualMarker>
              <SceneVisualMarker name="EmbersMarker" root="Embers" id="2"><Object name="Embers"/></SceneVisualMarker>
              <SceneVisualMarker name="BothMarker" root="Both" id="3"><Object name="Both"/></SceneVisualMarker>
              <LightSwitcher name="Switch" enableWhenRepaired="1, 3" enableWhenBroken="2, 3"/>
            </Object>)");
        lights = Instantiate(*Content::Load<SceneObject>("test/lights"), group);
        switcher = lights->FindChild("Switch")->GetComponent<LightSwitcher>();
    }

    // Looks at the object below the marker, "LampMarker/Lamp" for "Lamp", and not at the marker
    // itself.
    bool Lit(std::string_view name) const {
        return lights->FindChild(std::string(name) + "Marker/" + std::string(name))->IsActiveSelf();
    }

    Handle<SceneObject> lights;
    Handle<LightSwitcher> switcher;
};

TEST_F(Lights, StartInTheStateAskedForAndFlickerIntoTheOther) {
    // Set before the scene is announced as loaded, so the switcher has to keep the state and show
    // it once the markers are there.
    switcher->ForceSetState(false);
    group->Define(Model::SceneLoaded::Instance());
    StepFrame();
    EXPECT_FALSE(Lit("Lamp"));
    EXPECT_TRUE(Lit("Embers"));
    EXPECT_FALSE(Lit("Both")) << "a marker of both lists is one of the repaired";

    switcher->AnimateSetState(true);
    // The times are cumulative: lit at 0.35 s, dark again at 0.45 s, and settled after 30 more
    // frames of 0.05 s, which is 1.5 s.
    StepFrame(0.35);
    EXPECT_TRUE(Lit("Lamp"));
    StepFrame(0.1);
    EXPECT_FALSE(Lit("Lamp")) << "it flickers";
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame(0.05);
    }
    EXPECT_TRUE(Lit("Lamp"));
    EXPECT_FALSE(Lit("Embers"));
}

} // namespace
} // namespace Orvane::Battle
