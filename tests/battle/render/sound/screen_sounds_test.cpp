/*
 * Starts the tutorial client, waits for the class selection, taps its controls and counts how many
 * instances of each sound event are playing after every tap. One client serves the whole test, so
 * a count depends on the earlier taps and on the time stepped since then.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/location/waiting_components.h"

namespace Orvane::Battle {
namespace {

using Testing::Player::Tap;

Audio::EventReference Event(std::string_view name) {
    return Audio::EventReference::Parse(name);
}

// The interface bank's click, which every button, toggle and slider plays by default.
int Clicks() {
    return Audio::CountPlaying(Event("5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a"));
}

// The real client at its first start, on the class selection of the sample game.
struct ScreenSounds : Testing::TutorialClient {};

TEST_F(ScreenSounds, TheClassSelectionAnswersTheChoiceOfSexAndPresentsATappedClass) {
    Start();
    StepUntilFirstScene();
    WaitForTheLoadingScreen();
    // A component whose waiting text names a SoundController fails the test, with that text as the
    // message.
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_EQ(waiting.find("SoundController"), std::string::npos) << waiting;
    }

    // Clicks from before the first tap may still be sounding, so the check below is for one more
    // than this count.
    const int clicksBefore = Clicks();
    Tap(InClassSelection("ClassSelectionScreen/SexSelection/Female"));
    EXPECT_EQ(Audio::CountPlaying(Event("SelectFemale")), 1);
    EXPECT_EQ(Clicks(), clicksBefore + 1) << "a pressed button clicks";
    Tap(InClassSelection("ClassSelectionScreen/SexSelection/Male"));
    EXPECT_EQ(Audio::CountPlaying(Event("SelectMale")), 1);
    EXPECT_EQ(Audio::CountPlaying(Event("SelectFemale")), 0) << "one choice cuts the other short";

    Tap(InClassSelection("Previews/Areas/Preview2"));
    EXPECT_EQ(Audio::CountPlaying(Event("ClassPresentation")), 1);
    StepFrames(30);
    StepSeconds(1);
    // Unlike the first check, the one after Back expects exactly one click, which holds only from
    // silence; the test stops here otherwise.
    ASSERT_EQ(Clicks(), 0) << "the clicks have played out";
    Tap(InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Back"));
    EXPECT_EQ(Clicks(), 1) << "the theme's buttons click";
    EXPECT_EQ(Audio::CountPlaying(Event("ClassPresentation")), 0) << "going back cuts the presentation short";
    EXPECT_EQ(Audio::CountPlaying(Event("Close")), 1);
}

} // namespace
} // namespace Orvane::Battle
