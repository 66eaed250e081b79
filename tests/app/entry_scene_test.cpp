/*
 * Checks how the game's start fails when content is missing. Two tests load the entry scene and
 * expect false and a logged error rather than an exception; the third hands an exception straight
 * to the function that words the notice.
 */
#include <gtest/gtest.h>

#include "app/entry_scene.h"
#include "app/modules.h"
#include "platform/content/catalog.h"
#include "platform/content/content_exception.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

class EntryScene : public Testing::SceneTest {
protected:
    // GoogleTest builds a new fixture for each test, so this registration runs before every test
    // body.
    EntryScene() { App::RegisterModules(); }
};

// The canvas that the start needs is missing, as after an asset build that was stopped halfway.
TEST_F(EntryScene, AMissingContentFileEndsTheStartAsAFailedInitialization) {
    // Only the scene is added, not the canvas it names, so Start is found and the load fails
    // later, at the canvas.
    Catalog::Get().AddFile("scenes/start.scene", R"(<Scene name="Start">
  <SceneStaticGroupBuilder name="Start" assemblyPrefix="orvane">
    <StaticUIActivator canvas="ui/absent_canvas"/>
  </SceneStaticGroupBuilder>
</Scene>)");

    const Testing::ExpectedLog logged(LogLevel::Error, "There is no SceneObject 'ui/absent_canvas'");
    EXPECT_FALSE(App::LoadEntryScene());
}

TEST_F(EntryScene, TheNoticeSaysWhichFileIsMissing) {
    const Testing::ExpectedLog logged(LogLevel::Error, "ui/party/party_invitation");
    const auto notice = App::DescribeStartFailure(std::make_exception_ptr(
        ContentException("scenes/start.scene:36: There is no .blueprint file 'ui/party/party_invitation'")));
    EXPECT_EQ(notice.Header, "Initialization Failed");
    // The exception's text follows the fixed first line unchanged, keeping its file and line
    // prefix.
    EXPECT_EQ(notice.Message, "Could not fully initialize the game\n"
                              "scenes/start.scene:36: There is no .blueprint file 'ui/party/party_invitation'");
}

TEST_F(EntryScene, AStartWithoutAnEntrySceneFailsTheSameWay) {
    const Testing::ExpectedLog logged(LogLevel::Error, "There is no scene named Start");
    EXPECT_FALSE(App::LoadEntryScene());
}

} // namespace
} // namespace Orvane
