/*
 * Checks the queue that loads visuals by key and frame and hands each linked entity its own
 * object. A request names a path and a number of units, the units are linked to it, a few frames
 * pass, and GetLoadedVisuals returns what has arrived.
 */
#include "battle/render/units/loading/visual_object_load_database.h"
#include "platform/content/catalog.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

// The battle's queue of visuals, with entities that stand for units of one frame.
struct VisualLoads : Testing::ContainerTest {
    VisualLoads() {
        Catalog::Get().AddFile("test/wolf.blueprint", R"(<Object name="Wolf"/>)");
        database = MakeRef<VisualObjectLoadDatabase>();
    }

    static constexpr std::uint32_t Frame = 7;
    const Ecs::Entity first{1, 1};
    const Ecs::Entity second{2, 1};
    const Ecs::Entity third{3, 1};
    const Ecs::Entity lost{4, 1};
    Ref<VisualObjectLoadDatabase> database;
};

TEST_F(VisualLoads, HandEachWaitingUnitItsOwnCopyAndGoOnPastALoadThatFailed) {
    database->AddRequest(1, Frame, "test/wolf", 3);
    // The last argument counts down to 0 from one less than the three units requested, and the
    // results come out in the order of these calls.
    database->LinkRequestToEntity(1, Frame, first, 2);
    database->LinkRequestToEntity(1, Frame, second, 1);
    database->LinkRequestToEntity(1, Frame, third, 0);
    database->AddRequest(2, Frame, "test/nothing", 1);
    database->LinkRequestToEntity(2, Frame, lost, 0);
    EXPECT_THROW(database->LinkRequestToEntity(1, Frame, first, 0), std::exception) << "one visual at a time";
    EXPECT_THROW(database->AddRequest(1, Frame, "test/wolf", 1), std::exception) << "one load for a key";

    StepFrames(3);
    // The expectation stands before GetLoadedVisuals, the call during which the error is to be
    // logged.
    const Testing::ExpectedLog failed(LogLevel::Error, "could not be loaded");
    const std::vector<VisualObjectLoadDatabase::LoadResult> loaded = database->GetLoadedVisuals();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].Entity, first);
    EXPECT_EQ(loaded[2].Entity, third);
    for (const VisualObjectLoadDatabase::LoadResult& result : loaded) {
        ASSERT_TRUE(result.Visual);
        EXPECT_EQ(result.Visual->Name(), "Wolf");
        EXPECT_FALSE(result.Visual->IsActiveSelf()) << "made switched off, for its unit to take";
    }
    EXPECT_NE(loaded[0].Visual, loaded[1].Visual);
    EXPECT_TRUE(database->IsEmpty()) << "the unit of the failed load waits no more";

    // Key 1 in the same frame threw above while its load was pending; it is accepted again now
    // that all three units have been served.
    database->AddRequest(1, Frame, "test/wolf", 1);
    database->LinkRequestToEntity(1, Frame, first, 0);
    StepFrames(3);
    EXPECT_EQ(database->GetLoadedVisuals().size(), 1u) << "requests were dropped once nobody waited";
}

} // namespace
} // namespace Orvane::Battle
