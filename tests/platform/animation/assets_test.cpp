/*
 * Plays animation assets through the scene and checks the values that come out, first for a
 * ready-made figure and then for files written into the Catalog as text. Those files must be added
 * before Content::Load names them, and a path is given to Load without its extension. After
 * loading, time moves only through StepFrame and StepSeconds, and the expected numbers follow from
 * the seconds stepped.
 */
#include <gmock/gmock.h>

#include "platform/animation/binding.h"
#include "platform/animation/override_table.h"
#include "platform/animation/timeline_player.h"
#include "platform/content/content.h"
#include "platform/content/content_exception.h"
#include "platform/content/instantiate.h"
#include "support/animation/animated_figure.h"
#include "support/animation/probe.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

class AnimationAssetsTest : public Testing::SceneTest {
protected:
    Testing::AnimatedFigures figures;
};

TEST_F(AnimationAssetsTest, AModelFromDiskPlaysItsClipsWithCallsAddedToThem) {
    const auto animator = figures.Add({});
    const auto probe = animator->Owner().AddComponent<Testing::Probe>();
    // A reference, so the later checks read the pose as it stands after each step.
    const Transform& arm = FindAnimated(animator->Owner(), "RightArm")->GetTransform();
    animator->SetFloat("Speed", 1);
    StepFrame(0.2);
    EXPECT_NEAR(AngleBetween(arm.LocalRotation(), IdentityRotation), 60, 0.5);
    EXPECT_GT((arm.Rotation() * Axis::Down).z, 0.5f) << "the hand is ahead";
    StepSeconds(1.5);
    EXPECT_EQ(probe->Count, 4);
}

TEST_F(AnimationAssetsTest, OverrideFilesStackAndNameClipsOfOtherFiles) {
    Catalog::Get().AddFile("units/moves.clips", "clip Idle\n  length 7\nclip Unused");
    Catalog::Get().AddFile("units/bow.clip", "length 3");
    Catalog::Get().AddFile("units/calm.overrides", "base units/figure\nuse units/moves\nWave units/bow");
    // Overrides stack: lazy is laid over calm, which is laid over the figure. Idle is not named
    // here, so it comes from calm's "use" line with length 7, while "units/figure#Idle" reaches
    // past calm to the figure's own Idle of length 2. Wave is replaced here without changing the
    // base, which still answers with bow.
    Catalog::Get().AddFile("units/lazy.overrides", "base units/calm\nRun units/figure#Idle\nclip Wave\n  length 4");
    const auto table = Content::Load<Controller>("units/lazy").As<OverrideTable>();
    EXPECT_EQ(table->ClipFor("Idle")->Length(), 7);
    EXPECT_EQ(table->ClipFor("Run")->Length(), 2);
    EXPECT_EQ(table->ClipFor("Wave")->Length(), 4);
    EXPECT_EQ(table->Base()->ClipFor("Wave")->Name(), "bow");

    // The misspelt name stands on the second line, and the message has to carry that line number.
    Catalog::Get().AddFile("units/wrong.overrides", "base units/figure\nRunn units/bow");
    EXPECT_THAT([] { Content::Load<Controller>("units/wrong"); },
                testing::ThrowsMessage<ContentException>(testing::StartsWith("units/wrong.overrides:2: ")));
}

TEST_F(AnimationAssetsTest, ABlueprintMayHoldTheTextItselfAndEachCopyMovesItsOwnObjects) {
    Catalog::Get().AddFile("ui/popup.blueprint", R"(
        <TimelinePlayer playOnEnable="true">
          Panel position.x 0:0 1:8
          group Extra muted
            Panel position.y 0:5
          <Animator name="Panel">
            clip Grow
              . scale 0:1 1:5
            layer Base
              Grow
          </Animator>
        </TimelinePlayer>)");
    const auto blueprint = Content::Load<TimelinePlayer>("ui/popup");
    const Transform& first = Instantiate(*blueprint)->Owner().Child(0).GetTransform();
    // The copies start a quarter second apart, so state shared between them would show as equal
    // positions.
    StepFrame(0.25);
    const Transform& second = Instantiate(*blueprint)->Owner().Child(0).GetTransform();
    StepFrame(0.25);
    // The first copy has played 0.5 of the way to 8, the second 0.25. The muted group leaves y at
    // 0, and the Animator nested in the blueprint brings the scale to 1 + 4 * 0.25 = 2.
    EXPECT_EQ(first.LocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(second.LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(second.LocalScale(), Vector3(2));
}

} // namespace
} // namespace Orvane::Animation
