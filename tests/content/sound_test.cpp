/*
 * Plays the sounds of the built bank through a loopback and measures how loud they come out. The
 * fixture registers the audio types, mounts the assets, opens the loopback and loads the bank; the
 * test then starts an instance for each choice of each event and reads its samples back.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "support/built_assets/built_assets.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Audio {
namespace {

struct SampleSounds : Testing::SceneTest {
    SampleSounds() {
        TypeRegistry::AddModule("orvane.platform.audio", &RegisterAudioTypes);
        Testing::MountBuiltAssets();
        OpenLoopback();
        bank = Content::Load<Bank>("sound/main");
        LoadBank(*bank);
    }

    static float Loudest(const std::vector<float>& samples) {
        // The projection compares magnitudes but the iterator yields the signed sample, hence the
        // outer abs: {0.2, -0.7} gives 0.7. The samples must not be empty.
        return std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    Ref<Bank> bank;
};

TEST_F(SampleSounds, EveryChoiceOfEveryEventIsHeardAndNoneClips) {
    for (const EventDescription& event : bank->Events) {
        for (const SampleChoice& choice : event.Choices) {
            const EventInstance instance = EventInstance::Create(event.Id);
            // A choice without a condition is played with the parameter at -1.
            instance.SetParameter(event.Parameter, static_cast<float>(choice.When.value_or(-1)));
            instance.Start();
            const float loudest = Loudest(ReadLoopback(0.5f));
            EXPECT_GT(loudest, 0.02f) << event.Name;
            EXPECT_LT(loudest, 1) << event.Name;

            instance.Stop(StopMode::Immediate);
            instance.Release();
            // Reads on past the stopped instance, so that the next measurement starts after it.
            ReadLoopback(0.05f);
        }
    }
}

} // namespace
} // namespace Orvane::Audio
