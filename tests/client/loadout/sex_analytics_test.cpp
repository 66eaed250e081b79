/*
 * Checks when a change of sex is reported to analytics. The controller remembers the sex as the
 * customization screen opens and compares it when the next screen change arrives, so the tests
 * only dispatch screen and sex events and count the reports.
 */
#include <gmock/gmock.h>

#include "client/loadout/sex_analytics_controller.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::Loadout {
namespace {

using Rules::ScreenType;
using State::Sex;

struct SexAnalytics : Testing::AnalyticsTest {
    SexAnalytics() {
        // The player state starts with its default sex, Male, which is why choosing Female and
        // then Male counts as no change.
        store->Dispatch(InitializeState::Of<State::PlayerState>(), InitializeState::Of<Model::ScreenState>());
        Add<SexAnalyticsController>();
    }

    void Show(ScreenType screen) { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen}); }
    void Choose(Sex sex) { store->Dispatch(State::SexChangedEvent{.Sex = sex}); }
    std::vector<std::string> Changes() const { return analytics->Of("orvane_character_gender"); }
};

TEST_F(SexAnalytics, AChangeIsReportedOnceAsTheScreenIsLeftAndNotWhenItWasTakenBack) {
    Show(ScreenType::Customization);
    Show(ScreenType::None);
    EXPECT_TRUE(Changes().empty()) << "opened and left without a change";

    Show(ScreenType::Customization);
    Choose(Sex::Female);
    Choose(Sex::Male);
    Show(ScreenType::Preset);
    EXPECT_TRUE(Changes().empty()) << "changed and changed back";

    Show(ScreenType::Customization);
    Choose(Sex::Female);
    Choose(Sex::Male);
    // Three choices end on Female, which differs from the remembered Male, and give one report
    // rather than three.
    Choose(Sex::Female);
    EXPECT_TRUE(Changes().empty()) << "nothing is sent while the screen is open";
    Show(ScreenType::Preset);
    // A further screen change after the report must not send it again.
    Show(ScreenType::None);
    ASSERT_THAT(Changes(), testing::SizeIs(1));
    EXPECT_THAT(Changes()[0], testing::HasSubstr("event_id=gender_change"));
}

TEST_F(SexAnalytics, AScreenChangeToTheSameScreenCountsAsLeavingAndRemembersTheSexAgain) {
    Show(ScreenType::Customization);
    Choose(Sex::Female);
    // This one event both ends the first visit, which reports Female, and begins a second with
    // Female as the remembered sex. Leaving afterwards finds no difference, so the count stays at
    // 1.
    Show(ScreenType::Customization);
    EXPECT_THAT(Changes(), testing::SizeIs(1));
    Show(ScreenType::None);
    EXPECT_THAT(Changes(), testing::SizeIs(1)) << "the sex was remembered again when the screen came back";
}

} // namespace
} // namespace Orvane::Client::Loadout
