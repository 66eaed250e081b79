/*
 * Compares the constants for analytics groups and events with the exact text expected of them. The
 * texts are written out a second time here, so a changed constant fails the test instead of
 * silently starting a new event.
 */
#include <gtest/gtest.h>

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Analytics {
namespace {

namespace Events = AnalyticsEvents;
namespace Groups = AnalyticsEvents::EventGroups;

// One row of the table: the constant as the code has it and the text it must equal. Both are views
// of text that has to outlive the table, which string literals do.
struct Named {
    std::string_view Constant;
    std::string_view Expected;
};

// The groups and events of the shell's controllers and start-up, and of a location's visit, as the analytics
// backend knows them. A group carries the product's prefix; the event names it within its group.
TEST(AnalyticsEventNames, AreThoseTheBackendCounts) {
    // A new group or event needs a row of its own, because nothing here notices a constant that is
    // missing. The same text may stand in two rows, as killing does for Pvp and for Battle, since
    // an event name has to be unique only within its group. The spelling counts too, as in
    // reward_taked_for_coupons.
    const Named names[] = {
        {Groups::Ads, "orvane_rewarded_video"},
        {Events::AdsEvents::AdInitiated, "initiated"},
        {Events::AdsEvents::AdFinished, "finished"},
        {Events::AdsEvents::AdFailed, "unavailable"},
        {Groups::Application, "orvane_application"},
        {Events::ApplicationQuit, "application_quit"},
        {Events::UserRegistered, "af_complete_registration"},
        {Events::UserLogin, "af_login"},
        {Groups::Economics, "orvane_economics"},
        {Events::Economics::TransitionToNextTier, "transition_to_next_tier"},
        {Groups::LegendaryItems, "orvane_legendary"},
        {Events::LegendaryItems::LegendaryItemReceived, "legendary_item_received"},
        {Groups::LoadingLocation, "orvane_loading_location"},
        {Events::Loading::Location1, "loading_location_1"},
        {Events::Loading::Location2, "loading_location_2"},
        {Groups::LoadingStart, "orvane_loading_start"},
        {Events::Loading::Start0, "loading_start_0"},
        {Events::Loading::Start1, "loading_start_1"},
        {Events::Loading::Start2, "loading_start_2"},
        {Groups::LocationProgress, "orvane_content_progress"},
        {Events::ContentProgress::LocationProgress, "location_content_progress"},
        {Groups::Pvp, "orvane_pvp"},
        {Events::Pvp::Activated, "activated"},
        {Events::Pvp::Deactivated, "deactivated"},
        {Events::Pvp::Killing, "killing"},
        {Groups::Battle, "orvane_battle"},
        {Events::Killing, "killing"},
        {Groups::UIOpened, "orvane_ui_opened"},
        {Events::UIOpened::ItemLevelUpUIOpened, "item_levelup_ui_opened"},
        {Events::UIOpened::RarityUpgradedUIOpened, "rarity_upgrade_ui_opened"},
        {Events::UIOpened::EquipFixUIOpened, "equip_fix_ui_opened"},
        {Events::UIOpened::RarityExtractionUIOpened, "rarity_extraction_ui_opened"},
        {Events::UIOpened::RerollModificatorUIOpened, "reroll_modifier_ui_opened"},
        {Events::UIOpened::ItemTierUpgradeUIOpened, "item_tier_upgrade_ui_opened"},
        {Groups::FinalContainer, "orvane_location_final_box"},
        {Events::FinalContainerOpen::FinalContainerSpawned, "final_box_spawned"},
        {Events::FinalContainerOpen::OpenUI, "box_ui_opened"},
        {Events::FinalContainerOpen::RewardTakenForCoupons, "reward_taked_for_coupons"},
        {Groups::Location0, "orvane_location_0"},
        {Events::LocationCompleted, "location_completed"},
        {Groups::Location2, "orvane_location_2"},
        {Events::Location2::ExitLocation, "exit_location"},
    };
    for (const Named& name : names) {
        // An expectation, not an assertion, so one run lists all the rows that differ. Views are
        // compared by their characters, and a failure prints both texts, which is enough to find
        // the row.
        EXPECT_EQ(name.Constant, name.Expected);
    }
}

} // namespace
} // namespace Orvane::Client::Analytics
