/*
 * Checks the states that follow the flow of the game: which message blocks leaving a location, how
 * far loading has come, and where a preference state is stored. The first two tests initialize a
 * state, dispatch events to the container's store and read the result; the last writes a
 * preference by hand and reads it back as a state.
 */
#include "configuration/localization/localization_state.h"
#include "core/preferences/prefs_utils.h"
#include "model/flow/flow_events.h"
#include "model/flow/load_operations_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/player_location_state_utils.h"
#include "support/container/container_test_fixture.h"
#include "support/device/temporary_device.h"

namespace Orvane::Model {
namespace {

struct Flow : Testing::ContainerTest {};

TEST_F(Flow, TheOldestBlockGivesTheMessage) {
    store->Dispatch(InitializeState::Of<LocationExitBlockState>());
    const auto blocks = store->Get<LocationExitBlockState>();
    // The second "quest" replaces the text but keeps the place ahead of "boss", so "Second" is
    // shown. Removing an unknown id changes nothing.
    store->Dispatch(LocationExitBlockMessageAddedEvent{.Id = "quest", .Message = "First"},
                    LocationExitBlockMessageAddedEvent{.Id = "boss", .Message = "Boss"},
                    LocationExitBlockMessageAddedEvent{.Id = "quest", .Message = "Second"},
                    LocationExitBlockMessageRemovedEvent{.Id = "unknown"});
    EXPECT_EQ(blocks->GetMessage(), "Second");
    store->Dispatch(LocationExitBlockMessageRemovedEvent{.Id = "quest"});
    EXPECT_EQ(blocks->GetMessage(), "Boss");
    store->Dispatch(LocationExitBlockMessageRemovedEvent{.Id = "boss"});
    EXPECT_FALSE(blocks->IsBlocked());
}

TEST_F(Flow, TheFirstInitializationIsNeverUndone) {
    store->Dispatch(InitializeState::Of<LoadOperationsState>());
    // The second event leaves IsCompleted at its default, which takes back IsGameLogicLoaded but
    // not the completed first initialization.
    store->Dispatch(GameLogicLoadStateChangedEvent{.IsCompleted = true}, GameLogicLoadStateChangedEvent{});
    EXPECT_TRUE(store->Get<LoadOperationsState>()->IsFirstInitializationCompleted);
    EXPECT_FALSE(store->Get<LoadOperationsState>()->IsGameLogicLoaded);
}

TEST(PreferenceStates, LieUnderTheSimpleNameOfTheirClass) {
    const Testing::TemporaryDevice device;
    // The key is STATE_ and the class name without its namespaces, so renaming the class would
    // lose stored preferences.
    Preferences::SetString("STATE_LocalizationState", R"({"CurrentLocale": 2})");
    const auto serializer = MakeRef<Core::JsonSerializer>(JsonOptions());
    EXPECT_EQ(Core::PrefsUtils::GetPrefStateFromPrefs<Configuration::LocalizationState>(*serializer)->CurrentLocale,
              Configuration::Locale::DE);
}

} // namespace
} // namespace Orvane::Model
