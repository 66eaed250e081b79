/*
 * Runs clips parsed from text on a ClipPlayer and on a SkeletonPlayer, and reads the results from
 * a Probe on the same object. Tracks write the probe's Level, while calls raise its Count or
 * append to its Notes. Counts add up over a whole test, so later expectations include the earlier
 * calls.
 */
#include <gmock/gmock.h>

#include "platform/animation/skeleton_player.h"
#include "support/animation/probe.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

using testing::ElementsAre;
using Testing::Probe;

class ClipPlayerTest : public Testing::SceneTest {
protected:
    Handle<Probe> probe = Spawn<Probe>();
};

TEST_F(ClipPlayerTest, PlaysOnceOrLoopsAtItsSpeed) {
    const auto player =
        probe->Owner().AddComponent<ClipPlayer>(Clip::Parse(". Probe.Level 0:0 1:8\ncall 1 Add 1", "Hit"));
    player->Play();
    StepFrame(0.25);
    // Play on a running clip does not start it again: Level reaches 8 * 0.5 = 4, where a restart
    // would give 2.
    player->Play();
    StepFrame(0.25);
    EXPECT_FLOAT_EQ(probe->Level, 4);
    StepSeconds(2);
    EXPECT_EQ(probe->Level, 8);
    EXPECT_EQ(probe->Count, 1);
    EXPECT_FALSE(player->IsPlaying());

    player->PlayClip(Clip::Parse("loop\n. Probe.Level 0:0 1:8\ncall 0 Add 10", "Arrows"), 0.75f);
    player->SetSpeed(2);
    // Starting at 0.75 and moving 0.25 * 2, the clip arrives at 1.25, which wraps to 0.25 and
    // gives Level 2. The call at 0 runs once, at the wrap, so Count goes from 1 to 11.
    StepFrame(0.25);
    EXPECT_FLOAT_EQ(probe->Level, 2);
    EXPECT_EQ(probe->Count, 11);
    probe->Owner().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, ASkeletonPlaysItsQueueAfterTheLapItIsIn) {
    const auto noting = [](const char* name) {
        return Clip::Parse(fmt::format("length 0.5\ncall 0.2 Note {0}", name), name);
    };
    const std::array clips{noting("blink"), noting("nod")};
    const auto idle = Clip::Parse("loop\nlength 0.5\ncall 0.2 Note idle", "idle");
    const auto skeleton = probe->Owner().AddComponent<SkeletonPlayer>(idle);

    std::size_t next = 0;
    const auto queueNext = [&] { skeleton->Queue(clips[next++ % clips.size()]); };
    // Each completion queues the next clip, so idle does not come back between them.
    skeleton->Completed.Subscribe(queueNext);
    queueNext();
    // The notes fall at 0.2, 0.7, 1.2 and 1.7 seconds; the next would be at 2.2.
    StepSeconds(2.1);
    EXPECT_THAT(probe->Notes, ElementsAre("idle", "blink", "nod", "blink"));
}

} // namespace
} // namespace Orvane::Animation
