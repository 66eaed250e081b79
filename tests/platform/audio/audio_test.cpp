/*
 * Plays events from a small bank and measures what the mixer puts out, without needing speakers.
 * The fixture writes the bank and three generated sound files into the Catalog and loads the bank
 * before each test. Tests that measure loudness call OpenLoopback first, after which Levels steps
 * a frame and reads the mixed samples back. The others run without a device or with the real sound
 * card and look only at the state of instances.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/components.h"
#include "platform/audio/module.h"
#include "platform/base/exception.h"
#include "platform/base/json/json.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Audio {
namespace {

// The second word of an event is the sample it plays, and an indented line chooses another for a
// value of the parameter after "by". Value 2 of Theme has no sample, which the tests use as
// silence.
constexpr std::string_view BankText = R"(
bus Music loop fade=0.2
  Theme loud by=MusicType
    1 soft
    2
bus Sound/Units range=1..21
  Hum loud loop id=7
  Step loud by=Surface limit=2 flat
    3 soft
bus UI
  Click loud id=5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a
  Broken cut
)";

// Half a second of a square wave, in 8 bits.
std::string WavOf(int amplitude) {
    constexpr std::uint32_t rate = 8000;
    // Copies the numbers byte for byte, so the header comes out right on little-endian machines,
    // as the format wants.
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    // A header of 44 bytes, then one byte per sample. Two fields of 16 bits share a word: 0x10001
    // is PCM with one channel, and 0x80001 is a frame of 1 byte with 8 bits per sample.
    std::string file = "RIFF" + words({36 + rate / 2}) + "WAVEfmt " + words({16, 0x10001, rate, rate, 0x80001}) +
                       "data" + words({rate / 2});
    for (std::uint32_t index = 0; index < rate / 2; ++index) {
        // Samples of 8 bits are unsigned, with silence at 128. The sign turns every 10 samples, a
        // wave of 400 Hz.
        file += static_cast<char>(128 + (index / 10 % 2 == 0 ? amplitude : -amplitude));
    }
    return file;
}

EventReference Event(std::string_view name) {
    return EventReference::Parse(name);
}

class AudioTest : public Testing::SceneTest {
protected:
    AudioTest() {
        TypeRegistry::AddModule("audio", &RegisterAudioTypes);
        Catalog::Get().AddFile("sound/main.bank", std::string(BankText));
        Catalog::Get().AddFile("sound/loud.wav", WavOf(64));
        // A quarter of the amplitude of loud, hence the loud / 4 in the tests.
        Catalog::Get().AddFile("sound/soft.wav", WavOf(16));
        // Keeps the 44 bytes of header and only 56 of the 4000 samples it announces.
        Catalog::Get().AddFile("sound/cut.wav", WavOf(64).substr(0, 100));
        LoadBank(*Content::Load<Bank>("sound/main"));
    }

    // Left and right, once a change has had a frame and the mixer's own ramp to arrive.
    static Vector2 Levels() {
        StepFrame();
        // This first read is thrown away, as it holds the mixer's ramp.
        ReadLoopback(0.05f);
        const auto samples = ReadLoopback(0.05f);
        Vector2 sum;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // Left and right samples alternate. The squares are summed for each side, and the root
            // of their mean is the level.
            sum[static_cast<int>(index % 2)] += Square(samples[index]);
        }
        return glm::sqrt(sum / (static_cast<float>(samples.size()) / 2));
    }
    // Joins both sides into one number, for tests that do not ask where a sound comes from.
    static float Level() { return Length(Levels()); }
};

constexpr float Silence = 1e-4f;

TEST_F(AudioTest, ASoundIsLouderNearTheListenerAndOnItsSide) {
    OpenLoopback();
    Transform& listener = Spawn<SoundListener>()->GetTransform();
    listener.SetPosition({100, 0, 0});
    const auto emitter = Spawn<EventEmitter>({}, Event("7"));
    emitter->GetTransform().SetPosition({102, 0, 0});
    emitter->Play();
    const Vector2 near = Levels();
    EXPECT_GT(near.y, Max(0.1f, 2 * near.x));

    listener.SetRotation(RotationAround(Axis::Up, 180));
    // Turned around, the listener has the sound on the left, as loud as it was on the right.
    EXPECT_NEAR(Levels().x, near.y, 0.02);
    emitter->GetTransform().SetPosition({116, 0, 0});
    // With a range of 1 to 21 the level falls evenly: (21 - 2) / 20 = 0.95 near by and (21 - 16) /
    // 20 = 0.25 here, a ratio of about 0.26.
    EXPECT_THAT(Level() / Length(near), testing::FloatNear(0.26f, 0.03f));
    listener.SetPosition({});
    EXPECT_LT(Level(), Silence);
}

TEST_F(AudioTest, BusesScaleAndMuteWhatIsUnderThem) {
    OpenLoopback();
    Spawn<EventEmitter>({}, Event("7"))->Play();
    const float full = Level();
    Bus::Find("bus:/Music").SetMute(true);
    Bus::Find("bus:/Sound").SetVolume(0.5f);
    // The event plays on Sound/Units, so the volume of Sound reaches it and the muted Music does
    // not.
    EXPECT_NEAR(Level(), full / 2, 0.01);
    Bus::Find("bus:/Sound").SetMute(true);
    PlayOneShot(Event("Step"));
    EXPECT_LT(Level(), Silence);
    // Makes sure that the comparisons above were not between two silences.
    EXPECT_GT(full, 0.1f);
    EXPECT_FALSE(Bus::Find("bus:/Voice").IsValid());
}

TEST_F(AudioTest, ParametersChooseTheSample) {
    OpenLoopback();
    const auto music = Spawn<EventEmitter>({}, Event("Theme"));
    music->Play();
    const float loud = Level();
    SetGlobalParameter("MusicType", 1);
    // Longer than the fade of 0.2 on the Music bus, so only the new sample is left to hear.
    StepSeconds(0.3);
    EXPECT_NEAR(Level(), loud / 4, 0.01);
    // The emitter's own value wins over the global 1. No sample belongs to 2, yet the event goes
    // on playing.
    music->SetParameter("MusicType", 2);
    StepSeconds(0.3);
    EXPECT_LT(Level(), Silence);
    EXPECT_TRUE(music->IsPlaying());

    // Step is flat, so it is heard in full at a distance of 500.
    PlayOneShot(Event("Step"), Vector3(500), {{{"Surface", 3}}});
    EXPECT_NEAR(Level(), loud / 4, 0.01);
    // Reading takes the sound forward: half a second is its whole length, and the frame after it
    // clears the finished instance.
    ReadLoopback(0.5f);
    StepFrame();
    EXPECT_EQ(CountPlaying(Event("Step")), 0);
    PlayOneShot(Event("Step"), Vector3(500));
    EXPECT_NEAR(Level(), loud, 0.02) << "a one-shot keeps nothing of the one before it";
}

TEST_F(AudioTest, AnEmitterPausesFadesAndChanges) {
    OpenLoopback();
    Catalog::Get().AddFile("sound/music.blueprint", R"(<EventEmitter event="Theme" playOnEnable="true"/>)");
    const auto emitter = Instantiate(*Content::Load<EventEmitter>("sound/music"));
    const float full = Level();
    emitter->SetPaused(true);
    EXPECT_LT(Level(), Silence);
    EXPECT_TRUE(emitter->IsPlaying() && emitter->IsPaused());

    emitter->SetPaused(false);
    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
    StepFrames(5);
    // IsPlaying is false at once, but the sound is still fading out.
    EXPECT_NEAR(Level(), full / 2, 0.02);
    emitter->ChangeEvent(Event("7"));
    // Changing the event cuts off what was left of that fade.
    EXPECT_LT(Level(), Silence);

    emitter->Play();
    emitter->Owner().Destroy();
    StepSeconds(0.3);
    EXPECT_LT(Level(), Silence);
}

TEST_F(AudioTest, WithoutADeviceInstancesStillLiveAndEnd) {
    const auto instance = EventInstance::Create(Event("Step"));
    instance.Start();
    // Releasing a playing instance does not cut it off. It plays its half second to the end, and
    // then the handle turns invalid.
    instance.Release();
    StepSeconds(0.4);
    EXPECT_TRUE(instance.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(instance.IsValid());

    // A handle that has expired, one that is empty and one for an unknown event must all take
    // every call without effect.
    for (const EventInstance& none : {instance, EventInstance(), EventInstance::Create(Event("Unknown"))}) {
        none.SetParameter("Surface", 1);
        none.Start();
        EXPECT_FALSE(none.IsPlaying());
        none.Stop(StopMode::Immediate);
        none.Release();
    }

    const auto followed = SceneObject::Create("Unit");
    const auto hum = EventInstance::Create(Event("7"));
    hum.AttachTo(&followed->GetTransform());
    hum.Start();
    followed->DestroyNow();
    for (int count = 0; count < 5; ++count) {
        PlayOneShot(Event("Step"));
    }
    StepFrame();
    // Five were started, but the bank limits Step to 2 at a time.
    EXPECT_EQ(CountPlaying(Event("Step")), 2);
    // Hum loops and would not end by itself; losing the object it follows stopped it. It was not
    // released, so its handle stays valid.
    EXPECT_TRUE(hum.IsValid() && !hum.IsPlaying());
}

TEST_F(AudioTest, PlaysWhetherOrNotTheMachineHasASoundCard) {
    OpenSoundCard();
    const auto theme = EventInstance::Create(Event("Theme"));
    // Keeps the test from being heard on a machine with speakers.
    Bus::Find("bus:/Music").SetMute(true);
    theme.Start();
    StepFrame();
    EXPECT_TRUE(theme.IsPlaying());
    EXPECT_THROW(ReadLoopback(0.01f), InvalidOperationException);
}

TEST_F(AudioTest, DamagedFilesAreErrorsThatNameThem) {
    const Testing::ExpectedLog expected(LogLevel::Error, "sound/cut.wav");
    PlayOneShot(Event("Broken"));
    PlayOneShot(Event("Broken"));
    // The damaged file is reported for the first play only.
    EXPECT_EQ(expected.Count(), 1);

    // In turn: a range with one end, a parameter value that names an unknown sample, an id used
    // twice, and an event outside any bus.
    for (const char* text : {"bus A\n  B range=5", "bus A\n  B\n    1 x", "bus A\n  B id=1\n  C id=1", "event B"}) {
        EXPECT_THAT([text] { Bank::Parse(text, "x.bank"); },
                    testing::ThrowsMessage<FormatException>(testing::StartsWith("x.bank:")));
    }
}

TEST_F(AudioTest, ConfigurationNamesAnEventByFourIntegers) {
    const auto click = FromJson<EventReference>(
        R"({"Guid": {"Data1": 1584233757, "Data2": 737836183, "Data3": -1949235365, "Data4": 985889009}})");
    // The integers are taken in little-endian byte order, and a negative one is just its 32 bits.
    // Data2 is 0x2bfa7c97, whose low half comes first as 7c97-2bfa, and Data3 is 0x8bd1075b,
    // written byte by byte as 5b07-d18b.
    EXPECT_EQ(click.ToString(), "5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a");
    EXPECT_TRUE(HasEvent(click));
    EXPECT_FALSE(HasEvent({}));
}

} // namespace
} // namespace Orvane::Audio
