/*
 * Runs small graphs written as text on a skeleton of four bones and checks the pose, the current
 * state and the methods called by clip events. A test sets parameters or overrides, moves time on
 * by frames or by Advance, and then reads the bones, so changes show only after the next step.
 * Clips hold distinct constant positions, which lets one number tell which clip drives a bone and
 * how far a fade has come. The probe at the root collects what the clips' call lines invoke.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/override_table.h"
#include "platform/base/exception.h"
#include "support/animation/probe.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

using testing::ElementsAre;
using Testing::Probe;

// The tests depend on these numbers. Hips are at 0 in Idle, 10 in Run and sink to -5 in Fall; the
// arm is at 0 in Idle and 2 in Run. Fades in Base take 0.2 seconds, so a step of 0.1 stops half
// way. The upper layer covers the spine and what is below it, except the head.
constexpr std::string_view Fighter = R"(
float Speed ActionTime=1
int DeadIndex
trigger Attack Die
slots CombatAction

clip Idle
  Hips position.x 0:0 1:0
  Arm position.x 0:0
clip Run
  Hips position.x 0:10 1:10
  Arm position.x 0:2
  call 0.5 Add 1
clip Fall
  Hips position.x 0:0 1:-5
  call 1 Note fallen

layer Base fade=0.2
  any to Fall if Die DeadIndex==2
  Idle
    to Run if Speed>0.1
  Run loop
    to Idle if Speed<=0.1
  Fall
    to Lying
  Lying Fall speed=2 tag=Dead

layer UpperBody mask=Spine,-Head fade=0
  Empty
    to Attack if Attack
  Attack CombatAction speed=ActionTime tag=Combat
    to Empty fade=0.2
)";

// The 99s are markers: they must not show while the masked upper layer plays this clip, and the
// head must show its own when the clip replaces Run in Base, which has no mask.
Ref<Clip> Swing(float armX) {
    return Clip::Parse(fmt::format("Arm position.x 0:{0} 1:{0}\nHips position.x 0:99\nHead position.x 0:99\n"
                                   "call 0.5 Note strike",
                                   armX),
                       "Swing");
}

class AnimatorTest : public Testing::SceneTest {
protected:
    // Rounds to thousandths, so that blended floats can be compared exactly.
    static float X(const Handle<SceneObject>& bone) {
        return std::round(bone->GetTransform().LocalPosition().x * 1000) / 1000;
    }

    // Members are built in this order: each bone needs its parent, and the animator comes last,
    // when the skeleton and the table exist.
    Handle<Probe> probe = Spawn<Probe>();
    Handle<SceneObject> hips = SceneObject::Create("Hips", probe);
    Handle<SceneObject> spine = SceneObject::Create("Spine", hips);
    Handle<SceneObject> arm = SceneObject::Create("Arm", spine);
    Handle<SceneObject> head = SceneObject::Create("Head", spine);
    Ref<OverrideTable> table = MakeRef<OverrideTable>(Graph::Parse(Fighter, "fighter"));
    Handle<Animator> animator = probe->Owner().AddComponent<Animator>(table);
};

TEST_F(AnimatorTest, FadesBetweenStatesAndTurnsBackHalfWay) {
    StepFrame();
    animator->SetFloat("Speed", 1);
    StepFrame(0.1);
    EXPECT_EQ(X(hips), 5);
    EXPECT_TRUE(animator->IsInTransition());

    animator->SetFloat("Speed", 0);
    StepFrame(0.1);
    // The way back starts from the pose reached, 5, not from Run's 10, so half of the new fade
    // gives 2.5. The next 0.15 seconds outlast the 0.1 that remain.
    EXPECT_EQ(X(hips), 2.5f);
    StepFrame(0.15);
    EXPECT_EQ(X(hips), 0);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, AnUpperBodyLayerPlaysOverARun) {
    table->Set("CombatAction", Swing(6));
    animator->SetFloat("Speed", 1);
    animator->SetFloat("ActionTime", 2);
    animator->SetTrigger("Attack");
    // The parameters are set before the first frame, which shows Run and Attack in full; a fade
    // from Idle would put the hips at 5.
    StepFrame(0.1);
    const int upper = animator->FindLayer("UpperBody");
    EXPECT_EQ(animator->CurrentState(upper).Tag, "Combat");
    EXPECT_THAT((std::array{X(hips), X(arm), X(head)}), ElementsAre(10, 6, 0));

    animator->SetLayerWeight(upper, 0.5f);
    StepFrame(0.2);
    // Half the weight lies half way between Run's 2 and the swing's 6.
    EXPECT_EQ(X(arm), 4);
    animator->SetLayerWeight(upper, 1);
    StepFrame(0.3);
    // At speed 2 the one-second clip ends after 0.5 seconds. The steps add up to 0.6, so 0.1 of
    // the 0.2 second fade has passed, again half way between 6 and 2.
    EXPECT_EQ(X(arm), 4) << "half way through the fade that began at the end of the clip";
    StepSeconds(2);
    EXPECT_EQ(X(arm), 2);
    EXPECT_THAT(probe->Notes, ElementsAre("strike"));
    // Run has played for 2.6 seconds in all, passing its call at 0.5, 1.5 and 2.5.
    EXPECT_EQ(probe->Count, 3) << "one step in each lap of the run";
}

TEST_F(AnimatorTest, OverrideTablesStackByName) {
    const auto own = MakeRef<OverrideTable>(table);
    table->Set("Run", Swing(6));
    animator->SetFloat("Speed", 1);
    animator->SetController(own);
    StepFrame();
    // The new table has no entry for Run yet, so the one set in the table below it applies.
    EXPECT_EQ(X(arm), 6);

    // A name that the graph does not know is accepted and has no effect.
    own->Apply({{{"Run", Swing(8)}, {"Unknown", Swing(1)}}});
    StepFrame();
    EXPECT_EQ(X(arm), 8);
    EXPECT_EQ(X(head), 99);

    // A null clip removes the override. Both tables must let go before the graph's own Run plays
    // again.
    own->Set("Run", nullptr);
    table->Set("Run", nullptr);
    StepFrame();
    EXPECT_EQ(X(arm), 2);
    EXPECT_EQ(X(head), 0) << "what nothing drives any longer goes back";
    head->GetTransform().SetLocalPosition({3, 0, 0});
    StepFrame();
    // Once no clip drives the head, the animator leaves alone a position set from outside.
    EXPECT_EQ(X(head), 3);
}

TEST_F(AnimatorTest, OneLongAdvanceRunsThroughToTheFinalPose) {
    // Disabled, the animator is moved by Advance alone.
    animator->SetEnabled(false);
    animator->SetTrigger("Die");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState().Name, "Idle") << "the trigger waits for the other condition";
    animator->SetInteger("DeadIndex", 2);
    // One call passes through the whole of Fall and on into Lying, whose transition has no
    // condition. Lying plays the same clip again, yet "fallen" is expected only once.
    animator->Advance(100);
    EXPECT_EQ(animator->CurrentState().Tag, "Dead");
    EXPECT_EQ(X(hips), -5);
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_THAT(probe->Notes, ElementsAre("fallen"));
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivatingStartsItOver) {
    animator->Play("Fall", 0, 0.2f);
    animator->Advance(0);
    animator->SetEnabled(false);
    StepSeconds(1);
    animator->SetEnabled(true);
    animator->SetSpeed(2);
    StepFrame(0.1);
    // Fall starts at 0.2, stands still while disabled, and then gains 0.1 seconds at double speed:
    // 0.4 of the way to -5 is -2.
    EXPECT_EQ(X(hips), -2);

    probe->Owner().SetActive(false);
    // Set while the object is inactive, the trigger is lost in the restart, so the upper layer
    // stays in Empty.
    animator->SetTrigger("Attack");
    probe->Owner().SetActive(true);
    StepFrame();
    EXPECT_EQ(X(hips), 0);
    EXPECT_EQ(animator->CurrentState(1).Name, "Empty");
}

TEST_F(AnimatorTest, RebindingFindsNewBones) {
    animator->SetFloat("Speed", 1);
    StepFrame();
    hips->DestroyNow();
    // A frame with the hips and all the bones below them gone must pass quietly.
    StepFrame();
    // The new bone lies one level deeper than the old one, so it has to be found by name and not
    // by its former path.
    hips = SceneObject::Create("Hips", SceneObject::Create("root", probe));
    animator->Rebind();
    StepFrame();
    EXPECT_EQ(X(hips), 10);
}

TEST_F(AnimatorTest, BlendsInTwoDimensionsAndTurnsTheShortWay) {
    animator->SetController(Graph::Parse(R"(
float X Y
clip Still
  Hips position 0:0,0,0
  Hips rotation.y 0:350
clip Ahead
  Hips position 0:0,0,4
  Hips rotation.y 0:30
clip Aside
  Hips position 0:4,0,0
layer Base
  Move blend=X,Y
    0,0 Still
    0,1 Ahead
    1,0 Aside
)",
                                         "blend"));
    // A point beyond the outermost one gives that clip in full, as {0, 5} does, and {1, 1} shares
    // the weight equally between Ahead and Aside. The rotation check after the loop relies on {0,
    // 0.5} being last.
    const std::pair<Vector2, Vector3> cases[] = {
        {{1, 0}, {4, 0, 0}}, {{0, 5}, {0, 0, 4}}, {{1, 1}, {2, 0, 2}}, {{0, 0.5f}, {0, 0, 2}}};
    for (const auto& [point, expected] : cases) {
        animator->SetFloat("X", point.x);
        animator->SetFloat("Y", point.y);
        StepFrame();
        EXPECT_TRUE(NearlyEqual(hips->GetTransform().LocalPosition(), expected)) << fmt::format("{0}", point);
    }
    // Half way from 350 to 30 degrees across zero is 10; averaging the plain numbers would give
    // 190.
    EXPECT_NEAR(ToEuler(hips->GetTransform().LocalRotation()).y, 10, 0.1);
}

TEST_F(AnimatorTest, OneTriggerMovesEveryLayerOnceAndAnEventMayDestroyIt) {
    animator->SetController(Graph::Parse(R"(
trigger Go
clip Second
  call 0 Add 1
  call 0.5 Vanish
  call 0.5 Add 1
layer A
  First
    to Second if Go
  Second
    to First if Go exit=0
layer B
  any Second if Go
  First
  Second
)",
                                         "twice"));
    // In layer A, Second would go straight back to First if Go were still set, so ending in Second
    // shows that a layer moves once for a trigger. Layer B must still see the same trigger.
    animator->SetTrigger("Go");
    StepFrames(2);
    EXPECT_EQ(animator->CurrentState(0).Name, "Second");
    EXPECT_EQ(animator->CurrentState(1).Name, "Second");
    EXPECT_EQ(probe->Count, 1);
    StepSeconds(1);
    // Vanish comes before another call at the same moment, so the animator is destroyed in the
    // middle of its own events.
    EXPECT_FALSE(animator);
}

// A number that the event leaves out comes as zero, as the method's default would.
TEST_F(AnimatorTest, AnEventsNumbersComeAsWrittenAndOneLeftOutAsZero) {
    animator->SetController(Graph::Parse(R"(
clip Counting
  call 0 Add 3
  call 0 Add
  call 0 Note counted
layer A
  Counting
)",
                                         "counting"));
    StepFrames(2);
    // The bare Add contributes 0; had it repeated the number before it, the count would be 6.
    EXPECT_EQ(probe->Count, 3);
    EXPECT_THAT(probe->Notes, ElementsAre("counted"));
}

TEST(AnimatorGraph, MistakesNameTheirLine) {
    // Lines count from 1. Only the beginning of each message is compared, so a row may stop after
    // the line number.
    const std::pair<const char*, const char*> cases[] = {
        {"layer A\n  Idle\n    to Run", "graph:3: the layer has no state 'Run'"},
        {"layer A\n  Idle\n    to Idle if Sped>1", "graph:3: there is no parameter 'Sped'"},
        {"layer A", "graph:1: a layer needs a state"},
        {"layer A\n  Idle Typo", "graph:2: "},
        {"clip A\n  Arm position 1:0 0:1", "graph:2: the key '0:1' goes back in time"},
        {"clip A\n  Arm size 0:1", "graph:2: 'size' is not"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Graph::Parse(text, "graph"); },
                    testing::ThrowsMessage<FormatException>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace Orvane::Animation
