/*
 * Warms up a collection of shader states in batches and checks the running count, which leaves out
 * states whose pass or keyword does not exist.
 */
#include <gtest/gtest.h>

#include "platform/render/graphics_state_collection.h"
#include "support/expected_log.h"

namespace Orvane::Render {
namespace {

TEST(GraphicsStateCollectionTest, WarmsUpInBatchesAndCountsOnlyTheStatesThatNameAProgram) {
    GraphicsStateCollection collection;
    for (int i = 0; i < 117; ++i) {
        collection.States.push_back({.Shader = "Orvane/SimpleLit", .Keywords = {"HAS_BaseMap"}});
    }
    collection.States.push_back({.Shader = "Orvane/Character", .PassTag = "ShadowCaster", .Keywords = {"SKINNED"}});
    // The last two states match no program. They take up room in a batch without being counted, so
    // the third batch handles 20 states and adds 18: 118 of 120. IsWarmedUp must still become true
    // then, or the loop below would never end.
    collection.States.push_back({.Shader = "Orvane/SimpleLit", .PassTag = "Nowhere"});
    collection.States.push_back({.Shader = "Orvane/SimpleLit", .Keywords = {"NO_SUCH_KEYWORD"}});
    ASSERT_EQ(collection.TotalGraphicsStateCount(), 120);

    std::vector<int> completed;
    {
        const Testing::ExpectedLog unknownPass(LogLevel::Warning, "has no pass Nowhere");
        const Testing::ExpectedLog unknownKeyword(LogLevel::Warning, "has no keyword NO_SUCH_KEYWORD");
        while (!collection.IsWarmedUp()) {
            collection.WarmUpProgressively(50);
            completed.push_back(collection.CompletedWarmupCount());
        }
    }
    EXPECT_EQ(completed, (std::vector<int>{50, 100, 118}));
    collection.WarmUpProgressively(50);
    EXPECT_EQ(collection.CompletedWarmupCount(), 118) << "a warmed collection has nothing left to do";
}

} // namespace
} // namespace Orvane::Render
