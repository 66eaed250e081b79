/*
 * Plays timelines written as text on a small tree of objects and checks the values they set, the
 * calls they make and when they report their stop. Players sit on Frame. Tracks reach the Icon
 * below it by name, while calls without a target arrive at the probe on Window above. Make adds a
 * player and counts its Stopped events in stops, which all players of a test share.
 */
#include <gmock/gmock.h>

#include "platform/animation/timeline.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "support/animation/probe.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

using testing::ElementsAre;
using Testing::Probe;

// Writes down what the player tells a custom track. Bind has to come first, since the other two
// write to the probe it finds.
class NotingTrack final : public CustomTrack {
    void Bind(SceneObject& target) override { probe = target.GetComponent<Probe>(); }
    void OnClipPrepared(float duration) override { probe->Note(fmt::format("prepare {0:.1f}", duration)); }
    void OnClipFrame(float duration, float time) override {
        // Notes time before duration, the reverse of the parameters; one decimal hides the
        // rounding of summed frame times.
        probe->Note(fmt::format("{0:.1f}/{1:.1f}", time, duration));
    }

    Handle<Probe> probe;
};

class TimelineTest : public Testing::SceneTest {
protected:
    // Window (probe) > Frame (player) > Panel > Icon (probe)
    Handle<TimelinePlayer> Make(std::string_view text) {
        const auto player = frame->AddComponent<TimelinePlayer>(Timeline::Parse(text, "test"));
        // Subscribed before any listener of a test, so that one already sees the raised count.
        player->Stopped.Subscribe([this] { ++stops; });
        return player;
    }

    Handle<Probe> window = Spawn<Probe>();
    // The order of these members matters, as each object is created under the one before it.
    Handle<SceneObject> frame = SceneObject::Create("Frame", window);
    Handle<Probe> icon = SceneObject::Create("Icon", SceneObject::Create("Panel", frame))->AddComponent<Probe>();
    int stops = 0;
};

TEST_F(TimelineTest, DrivesValuesAndStopsAtItsEnd) {
    const auto player = Make("Icon Probe.Level 0:1 0.4:5\n"
                             "Panel/Icon Probe.Tint.a 0:1 0.4:0:In\n"
                             "Icon position.y 0.1:2 0.3:4\n"
                             "Icon rotation.z 0:0 0.4:540\n"
                             "Panel active 0:on 0.3:off");
    icon->GetTransform().SetLocalPosition({7, 0, 0});
    player->Play();
    // Play applies the values at time 0 at once, before any frame.
    EXPECT_EQ(icon->Level, 1);
    StepFrame(0.2);
    EXPECT_FLOAT_EQ(icon->Level, 3);
    // Eased in, half the time covers a quarter of the way: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(icon->Tint, Colors::White.WithAlpha(0.75f));
    // Only y is animated, so x keeps the 7 set beforehand.
    EXPECT_TRUE(NearlyEqual(icon->GetTransform().LocalPosition(), {7, 3, 0}));
    // Half of 540 is 270: the angle is interpolated as a number and does not take the shortest
    // turn.
    EXPECT_NEAR(ToEuler(icon->GetTransform().LocalRotation()).z, 270, 0.1);
    EXPECT_TRUE(icon->IsSwitchedOn() && icon->Writes > 0 && stops == 0);

    StepFrame(0.2);
    EXPECT_EQ(icon->Level, 5);
    // Panel went off at 0.3. The player sits above it and still reached its end.
    EXPECT_FALSE(icon->IsSwitchedOn() || player->IsPlaying());
    EXPECT_EQ(player->Time(), 0);
    StepSeconds(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, StopIsSynchronousAndOnlyEndsWhatPlays) {
    const auto player = Make("Icon Probe.Level 0:0 1:1");
    player->Stop();
    EXPECT_EQ(stops, 0);
    player->Play();
    StepFrame(0.25);
    player->Stop();
    EXPECT_EQ(stops, 1);
    StepSeconds(2);
    EXPECT_EQ(stops, 1);
    // Stopping leaves the value where it was instead of jumping to the last key.
    EXPECT_FLOAT_EQ(icon->Level, 0.25f);
}

TEST_F(TimelineTest, WithNothingLeftToPlayItStopsInTheNextFrame) {
    const auto fromEnd = Make("Icon Probe.Level 0:0 1:1");
    fromEnd->SetTime(fromEnd->Duration());
    const auto missing = frame->AddComponent<TimelinePlayer>();
    missing->Stopped.Subscribe([this] { ++stops; });
    // Four ways to have nothing to play: already at the end, no timeline, an empty one, and a loop
    // without length. Each reports its stop in the following frame, not from inside Play, so a
    // caller can still subscribe after Play.
    for (const auto& player : {fromEnd, missing, Make(""), Make("loop")}) {
        stops = 0;
        player->Play();
        EXPECT_EQ(stops, 0);
        StepFrame();
        EXPECT_EQ(stops, 1);
    }
    // The player that began at its end still applied its last value.
    EXPECT_EQ(icon->Level, 1);
}

TEST_F(TimelineTest, NeitherBeingSwitchedOffNorBrokenLinesKeepItFromStopping) {
    const Testing::ExpectedLog noField(LogLevel::Error, "has no field 'Typo'");
    const Testing::ExpectedLog noObject(LogLevel::Warning, "'Nowhere'");
    const auto player = Make("Icon Probe.Level 0:0 1:1\nIcon Probe.Typo 0:0\nNowhere scale 0:1");
    player->Play();
    StepFrame(0.1);
    frame->SetActive(false);
    EXPECT_EQ(stops, 0);
    StepFrame();
    EXPECT_EQ(stops, 1);
    // Unlike Stop, switching the object off brings the values to their end.
    EXPECT_EQ(icon->Level, 1);

    // Frame is still off here, yet the new run takes its full second.
    player->Play();
    StepSeconds(0.5);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.5);
    EXPECT_EQ(stops, 2);
}

TEST_F(TimelineTest, CallsAndSignalsArriveOnceAndOnlyWhilePlaying) {
    window->Owner().AddComponent<SignalReceiver>()->On("Change").Subscribe([this] { window->Note("signal"); });
    const auto player =
        Make("call 0.3 Note end\ncall 0 Note \"at start\"\nsignal 0.1 Change\ncall 0.1 Probe.Add 4 on=Icon");
    // Showing a frame sets values only; the calls before 0.2 must not run.
    player->ShowFrameAt(0.2f);
    EXPECT_TRUE(window->Notes.empty());
    player->Restart();
    StepSeconds(1);
    // Ordered by time, not by the order of the lines, in which "end" comes first.
    EXPECT_THAT(window->Notes, ElementsAre("at start", "signal", "end"));
    EXPECT_EQ(icon->Count, 4);
}

TEST_F(TimelineTest, ListenersMayRestartOrDestroyIt) {
    const auto player = Make("call 0.1 Add 1");
    // Make's listener has counted the stop already, so this one sees 1, 2 and 3 and restarts
    // twice, giving three runs.
    player->Stopped.Subscribe([&] { stops < 3 ? player->Play() : void(); });
    player->Play();
    StepSeconds(1);
    EXPECT_EQ(window->Count, 3);

    // Both calls are due in the same frame, and the first takes the player's object away while the
    // second is still waiting.
    Make("call 0.1 Vanish\ncall 0.1 Add 1")->Play();
    StepSeconds(1);
    EXPECT_FALSE(frame);
}

TEST_F(TimelineTest, GroupsMuteInOnePlayerAndLoopsGoOn) {
    const auto player = Make("loop\nlength 0.2\n"
                             "group Header\n"
                             "  group Success\n    Icon Probe.Level 0:1\n    call 0.1 Add 100\n"
                             "  group Fail muted\n    Icon Probe.Count 0:2\n    call 0.1 Add 1");
    player->SetMuted("Success", true);
    player->SetMuted("Fail", false);
    player->Play();
    // Three laps of 0.2 seconds. Count is 3, so the muted call of 100 never ran, and Fail plays
    // although its text says muted.
    StepSeconds(0.6);
    EXPECT_EQ(icon->Level, 0);
    EXPECT_EQ(icon->Count, 2);
    EXPECT_EQ(window->Count, 3);

    // Muting the outer group silences the groups inside it, even in a running player.
    player->SetMuted("Header", true);
    StepSeconds(0.6);
    EXPECT_EQ(window->Count, 3);
    EXPECT_EQ(stops, 0);
}

TEST_F(TimelineTest, ACustomTrackAlwaysGetsItsLastFrame) {
    TypeRegistry::AddModule("tracks", [](Module& module) { module.Add<NotingTrack>(); });
    Make("length 1\ntrack NotingTrack Icon 0.2..0.7")->Play();
    // The frames end at 0.1, 0.3, 0.6, 0.8, 0.9 and 1.0. The clip runs from 0.2 to 0.7, so the
    // frame at 0.8 lies past it, and the track is given 0.5/0.5 once instead of missing its end.
    for (const double seconds : {0.1, 0.2, 0.3, 0.2, 0.1, 0.1}) {
        StepFrame(seconds);
    }
    EXPECT_THAT(icon->Notes, ElementsAre("prepare 0.5", "0.1/0.5", "0.4/0.5", "0.5/0.5"));
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace Orvane::Animation
