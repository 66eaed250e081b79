/*
 * Drives the server selection screen with taps and compares what it shows with what
 * ServerSelectionState holds afterwards. The fixture registers the types, puts a fresh state in
 * the store and shows the layout before it dispatches the activity event, so its tests begin with
 * the screen open. The last test needs no screen and asks for data centre names by locale.
 */
#include <gtest/gtest.h>

#include "client/match_flow/module.h"
#include "client/match_flow/server_selection.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Core::DataCenter;
using Model::ServerSelectionState;

struct ServerSelection : Testing::UITest {
    ServerSelection() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        store->Dispatch(InitializeState(MakeRef<ServerSelectionState>()));
        Show(R"(<Use from="ui/server_selection/server_selection"/>)");
        store->Dispatch(Model::ServerSelectionNotificationActivityChangedEvent{.IsActive = true});
        StepFrame();
    }

    const ServerSelectionState& State() const { return *store->Get<ServerSelectionState>(); }
};

TEST_F(ServerSelection, OffersEveryDataCentreButRussiaWithEuropeChosen) {
    EXPECT_TRUE(IsShown("Screen"));
    EXPECT_EQ(TextOf("headerText"), "Choose your realm");
    std::vector<std::string> names;
    std::vector<bool> pressable;
    for (const auto& server : Named("servers").GetComponentsInChildren<Canvas::Button>()) {
        names.push_back(server->GetComponentInChildren<Canvas::Text>()->GetText());
        pressable.push_back(server->IsInteractable());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"USA", "Europe", "Asia"}));
    // Names and flags are gathered in the same order, so the button that cannot be pressed is
    // Europe, the realm already chosen.
    EXPECT_EQ(pressable, (std::vector<bool>{true, false, true}));
    Testing::Picture::Take("server_selection");

    Testing::Player::TapText("Accept");
    StepFrame();
    // Nothing was picked before Accept, so EU here is the preselected value.
    EXPECT_EQ(State().DataCenter, DataCenter::EU);
    EXPECT_TRUE(State().IsSelected);
    EXPECT_FALSE(State().IsActive);
    EXPECT_FALSE(IsShown("Screen"));
}

TEST_F(ServerSelection, TakesTheLastChoiceBeforeAccepting) {
    // The two picks differ from each other and from the preselected Europe, so USA at the end can
    // come from neither the default nor the first tap.
    Testing::Player::TapText("Asia");
    StepFrame();
    Testing::Player::TapText("USA");
    StepFrame();
    Testing::Player::TapText("Accept");
    StepFrame();
    EXPECT_EQ(State().DataCenter, DataCenter::USA);
}

TEST(DataCenterNames, FollowTheLanguage) {
    EXPECT_EQ(DataCenterExtensions::GetDisplayName(DataCenter::USA, Configuration::Locale::VI), "HOA KỲ");
    // A locale made from the bare number 42 is expected to get the plain "USA".
    EXPECT_EQ(DataCenterExtensions::GetDisplayName(DataCenter::USA, Configuration::Locale{42}), "USA");
    EXPECT_EQ(DataCenterExtensions::GetDisplayName(DataCenter::EU, Configuration::Locale::FR), "L'Europe");
}

} // namespace
} // namespace Orvane::Client::MatchFlow
