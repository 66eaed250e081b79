/*
 * Builds particle systems from blueprint text, steps the scene and checks how many particles live,
 * where they are and how they are drawn. Make turns attributes and optional child markup into an
 * instance, and the tests then drive it through Play, Pause, Stop, Clear or Emit. Expected counts
 * come from the burst, rate, limit and lifetime attributes together with the seconds stepped.
 */
#include <gmock/gmock.h>

#include "platform/animation/particles/module.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/screen.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

class ParticleTest : public Testing::SceneTest {
protected:
    ParticleTest() { TypeRegistry::AddModule("particles", &RegisterParticleTypes); }

    Handle<ParticleSystem> Make(std::string_view attributes, std::string_view children = {}) {
        // The counter gives each blueprint its own path, so a test can make several systems
        // without one file standing in for another.
        const std::string path = fmt::format("effects/{0}.blueprint", ++made);
        Catalog::Get().AddFile(path, fmt::format("<ParticleSystem {0}>{1}</ParticleSystem>", attributes, children));
        return Instantiate(*Content::Load<ParticleSystem>(path.c_str()));
    }

    int made = 0;
};

TEST_F(ParticleTest, ARunEmitsItsBurstsAndItsRateAndEnds) {
    const auto system = Make(R"(delay="0.5" rate="10.5" bursts="0:100 0.5:1000" limit="2000" lifetime="2")");
    StepSeconds(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);
    // The delay leaves 0.3 seconds of run: the burst of 100 and 0.3 * 10.5 = 3.15, of which 3 are
    // whole particles.
    StepSeconds(0.4);
    EXPECT_EQ(system->ParticleCount(), 103);
    StepSeconds(1);
    // At 1.3 seconds of run the rate has added 10, not 13, because emission ended after one
    // second. With both bursts that makes 1110, and none has yet reached the age of 2.
    EXPECT_EQ(system->ParticleCount(), 1110);
    StepSeconds(2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->FirstBurstCount(), 100);
}

TEST_F(ParticleTest, PauseStopAndClearReachTheSystemsBelow) {
    const auto system = Make(R"(playOnEnable="false")", R"(
        <ParticleSystem playOnEnable="false" loop="true" duration="0.1" bursts="0:2" lifetime="9" limit="11"/>)");
    const auto below = system->Owner().Child(0).GetComponent<ParticleSystem>();
    system->Play();
    // The child repeats every 0.1 seconds, so its burst of 2 falls at 0, 0.1 and 0.2 and gives 6.
    StepSeconds(0.25);
    system->Pause();
    StepSeconds(1);
    EXPECT_EQ(below->ParticleCount(), 6);
    EXPECT_LT(below->Particles().front().Age, 0.3f);

    system->Play();
    StepSeconds(1);
    // The odd limit cuts a burst in half: 10 particles leave room for one more.
    EXPECT_EQ(below->ParticleCount(), 11);
    system->Stop();
    // Stop ends emission only. The particles live for 9 seconds and keep the system playing until
    // Clear removes them.
    EXPECT_TRUE(below->IsPlaying());
    system->Clear();
    StepSeconds(1);
    EXPECT_FALSE(below->IsPlaying());

    // Nothing is stepped here; prewarm alone has to supply the particles.
    EXPECT_GT(Make(R"(loop="true" rate="10" prewarm="true")")->ParticleCount(), 7);
}

TEST_F(ParticleTest, OverridesAreInTheWorldAndTheRestComesFromTheSettings) {
    for (const bool worldSpace : {true, false}) {
        const auto system = Make(fmt::format(R"(worldSpace="{0}" position="5 0 0" Transform.rotation="0 90 0" size="2"
            sizeOverLife="linear: 0 1; 1 0" colorOverLife="0:white 1:#fff0")",
                                             worldSpace));
        system->SetStartColor(Colors::Red);
        // Position and velocity are meant in the world even when the system is moved and turned
        // and simulates in its own space, so both rounds expect (1 + 4 * 0.25, 2, 3).
        system->Emit(1, {.Position = Vector3(1, 2, 3), .Velocity = Vector3(4, 0, 0), .Lifetime = 0.5f});
        system->Particles().back().Custom2 = Vector4(7);
        StepFrame(0.25);

        const Particle& particle = system->Particles().back();
        const Vector3 place = worldSpace ? particle.Position : system->GetTransform().PointToWorld(particle.Position);
        EXPECT_TRUE(NearlyEqual(place, {2, 2, 3})) << fmt::format("{0}", place);
        // At half its life the size of 2 is scaled by 0.5, and the start color keeps half its
        // alpha. Emit gave neither, so both come from the settings.
        EXPECT_EQ(system->SizeOf(particle), Vector3(1));
        EXPECT_EQ(system->ColorOf(particle), Colors::Red.WithAlpha(0.5f));
        EXPECT_EQ(particle.Custom2, Vector4(7));

        system->Owner().SetActive(false);
        EXPECT_EQ(system->ParticleCount(), 0);
    }
}

TEST_F(ParticleTest, QuadsFaceAsTheRendererSays) {
    Render::Screen::SetSize(200, 200);
    Testing::AddCamera({0, 7, -7}, {})->Background = Colors::Black;
    // Each is drawn long in one direction, and reaches a point that the others do not.
    const std::pair<const char*, Vector3> cases[] = {
        {"Viewer", {0, 0.7f, 0.7f}}, {"Velocity", {0.7f, 0.5f, 0.5f}}, {"Rotation", {1, 0, 0}}};
    for (const auto& [facing, reached] : cases) {
        const auto system =
            Make(fmt::format(R"(ParticleRenderer.facing="{0}" ParticleRenderer.sendsCustomData="true")", facing));
        // One emission serves all cases, so only the facing differs. The velocity (7, 5, 5) has a
        // length of about 9.95, which makes its direction the point (0.7, 0.5, 0.5) of the second
        // case.
        system->Emit(1, {.Velocity = Vector3(7, 5, 5), .Size = Vector3(0.5f, 6, 6), .Rotation = Vector3(0, 90, 0)});
        const auto picture = Testing::Picture::Take();
        for (const auto& [other, point] : cases) {
            EXPECT_EQ(picture.AtWorld(point).r > 0.5f, point == reached) << facing << " at the point of " << other;
        }
        // Removed at once, or this quad would also show in the next case's picture.
        system->Owner().DestroyNow();
    }
}

} // namespace
} // namespace Orvane::Animation
