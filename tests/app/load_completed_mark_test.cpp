/*
 * Checks that LoadCompleted can be found through the fixture's group just while some scene group
 * that was marked as loaded still exists.
 */
#include <gtest/gtest.h>

#include "app/scene_group_activators.h"
#include "model/flow/flow_events.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::App {
namespace {

struct LoadCompletedMarks : Testing::ContainerTest {
    // Asks the group afresh at each call and tells only whether a marker is found, not how many
    // scenes placed one.
    bool Loaded() const { return bool(group->Cast<Model::LoadCompleted>()); }

    void Leave(const Handle<GroupComponent>& scene) {
        scene->Owner().Destroy();
        // The checks after a departure look at the state one frame after the destroy, not in the
        // middle of it.
        StepFrame();
    }
};

// Components of the next scene that wait for the load must not start on the marker of the scene that was left.
TEST_F(LoadCompletedMarks, TheMarkerGoesWithTheGroupOfTheSceneThatLoaded) {
    const Handle<GroupComponent> keep = Spawn<GroupComponent>(group);
    const Handle<GroupComponent> camp = Spawn<GroupComponent>(group);
    LoadCompletedMark::Place(*keep);
    EXPECT_TRUE(Loaded());

    Leave(keep);
    EXPECT_FALSE(Loaded()) << "the next scene has not loaded yet";
    LoadCompletedMark::Place(*camp);
    EXPECT_TRUE(Loaded());
    Leave(camp);
    EXPECT_FALSE(Loaded());
}

// Here the two loads overlap: with both marked, the first departure must leave Loaded() true and
// the second turn it false, so one shared flag cleared by whichever scene goes would fail.
TEST_F(LoadCompletedMarks, ASceneThatLoadedBeforeTheLastOneWentKeepsItsMarker) {
    const Handle<GroupComponent> keep = Spawn<GroupComponent>(group);
    const Handle<GroupComponent> camp = Spawn<GroupComponent>(group);
    LoadCompletedMark::Place(*keep);
    LoadCompletedMark::Place(*camp);
    Leave(keep);
    EXPECT_TRUE(Loaded());
    Leave(camp);
    EXPECT_FALSE(Loaded());
}

} // namespace
} // namespace Orvane::App
