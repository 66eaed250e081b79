/*
 * Checks which seasonal splash screen is shown on a given date and that it stays transparent until
 * its picture has loaded. The fixture defines two overlapping events, their texts and a clock that
 * the test sets by hand. The test moves the clock on and dispatches a change of the player's time,
 * upon which the screen chooses again.
 */
#include <gtest/gtest.h>

#include "client/loading/module.h"
#include "client/loading/splash_screens.h"
#include "core/ids/id_of_name.h"
#include "platform/render/screen.h"
#include "state/time/player_time_state.h"
#include "support/built_assets/built_assets.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Loading {
namespace {

using Core::IdOf;
using Core::UILocalizationId;

// Time stands still unless a test assigns Now. The answers about battle time, server time and
// change of day are constants and do not follow it.
class FixedClock final : public Core::ITimeProvider {
public:
    DateTime Current() const override { return Now; }
    double CurrentBattleTime() const override { return 0; }
    double CurrentServerTime() const override { return 0; }
    // A full day after Now rather than the next midnight, in step with the 86400 seconds returned
    // below.
    DateTime NextDayStart() const override { return Now.AddSeconds(86400); }
    float SecondsTilNextDay() const override { return 86400; }
    bool IsDayChangedSinceTime(const DateTime&) const override { return false; }
    bool IsDayChangedSinceTime(const DateTime&, const DateTime&) const override { return false; }
    bool TryGetCurrentServerTime(double&) const override { return false; }

    // The last day of the first event, so the test also shows that the end date still belongs to
    // it.
    DateTime Now{2025, 10, 31};
};

struct SplashScreen : Testing::UITest {
    SplashScreen() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
        const auto splashes = MakeRef<Rules::SituationalSplashScreenRegistry>();
        // On 31 October both events run, and the one listed first wins. From 1 November only the
        // second is left, up to 30 November.
        splashes->Add(Core::ConfigId(1), {.SplashScreens = {{.StartDate = {2025, 10, 25},
                                                             .EndDate = {2025, 10, 31},
                                                             .LabelId = IdOf<UILocalizationId>("dusk"),
                                                             .Background = "ui/theme/backdrop"},
                                                            {.StartDate = {2025, 10, 1},
                                                             .EndDate = {2025, 11, 30},
                                                             .LabelId = IdOf<UILocalizationId>("autumn"),
                                                             .Background = "ui/theme/banner"}}});
        group->Define(splashes);
        // The clock is declared further down but already exists here, as members are initialized
        // before the constructor's body runs.
        group->Define(clock);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<UILocalizationId>("dusk"), "The Long Dusk"}, {IdOf<UILocalizationId>("autumn"), "Autumn"}}));
        store->Dispatch(InitializeState::Of<State::PlayerTimeState>());
    }

    float Alpha() const { return Get<Canvas::CanvasGroup>("rootGroup").Alpha(); }

    const Ref<FixedClock> clock = MakeRef<FixedClock>();
};

TEST_F(SplashScreen, ShowsTheFirstEventOfTheDayOnceItsPictureHasLoaded) {
    Show(R"(<Use from="ui/loading/splash_screen"/>)");
    EXPECT_TRUE(IsShown("Root"));
    EXPECT_EQ(TextOf("labelText"), "The Long Dusk");
    // The picture may or may not be loaded by now, so either state is accepted as long as the
    // alpha agrees with it.
    EXPECT_EQ(Alpha(), Get<UI::ContentImage>("background").IsLoading() ? 0 : 1);
    StepUntil([&] { return !Get<UI::ContentImage>("background").IsLoading(); });
    StepFrame();
    EXPECT_EQ(Alpha(), 1);

    clock->Now = {2025, 11, 2};
    // The date is set before the event, so that the choice it brings about already sees the new
    // day.
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{});
    StepFrame();
    EXPECT_EQ(TextOf("labelText"), "Autumn");

    // Past the end of both events, where the screen hides instead of keeping the last one.
    clock->Now = {2026, 1, 1};
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{});
    StepFrame();
    EXPECT_FALSE(IsShown("Root"));
}

} // namespace
} // namespace Orvane::Client::Loading
