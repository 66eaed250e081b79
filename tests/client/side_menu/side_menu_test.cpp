/*
 * Drives the side menu built from its real template: when it shows, where its entries lead, and
 * what holds the player back from leaving a location. Tests set the active notification and screen
 * by events, tap or call the menu's handlers, then read the store or the Leaving component, which
 * counts the events sent. The sound button is tested on its own small markup. The fixture
 * initialises the states before the menu is created, and a frame is stepped after a change before
 * visibility is checked.
 */
#include <gtest/gtest.h>

#include "client/leaderboards/module.h"
#include "client/shop_screens/module.h"
#include "client/side_menu/module.h"
#include "client/side_menu/side_menu.h"
#include "core/container/module.h"
#include "model/battle/player_input_events.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/shop/empty_shop.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::SideMenu {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;

// The player state and the unit lookup share this id, which is how the menu finds the player's own
// PvP flag.
const Relay::NetworkObjectId PlayerId = Relay::NetworkObjectId::CreateMemberObjectId(4, 1, 1);

// Hears what the menu sends into the static group.
struct Leaving final : ObjectComponent {
    void OnExit(const Model::ExitFromLocationStartedEvent&) { ++Exits; }
    void OnPvP(const Model::ChangePlayerPVPModeEvent&) { ++PvPChanges; }

    int Exits = 0;
    int PvPChanges = 0;

    ORVANE_HANDLERS(OnExit, OnPvP)
};

struct SideMenuTest : Testing::UITest {
    SideMenuTest() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // These modules are registered before the menu is built, so that its template can name
        // their types.
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
        TypeRegistry::AddModule("orvane.client.side_menu", &RegisterSideMenuTypes);
        TypeRegistry::AddModule("orvane.client.leaderboards", &Leaderboards::RegisterLeaderboardTypes);
        DefineNew<Support::SupportConfigRegistry>();
        // TapText finds buttons by what they say, so the tests depend on these English texts.
        group->Define(Testing::BuiltEnglishTexts());
        DefineNew<Testing::EmptyShop>();
        DefineNew<Testing::TestTime>();
        // The fixture keeps this reference so that a test can switch PvP on directly in the state
        // the store holds.
        units = MakeRef<Battle::UnitStates>();
        auto player = MakeRef<Model::PlayerInGameState>();
        player->Id = PlayerId;
        store->Dispatch(InitializeState(units), InitializeState(player),
                        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<State::SettingsState>(), InitializeState::Of<State::PlayerLocationState>(),
                        InitializeState::Of<Model::ClientInfoState>(), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<Model::LocationExitBlockState>(),
                        InitializeState::Of<Configuration::LocalizationState>());
        menu = ShowWidget<SideMenuNotificationRootUIComponent>(R"(<Use from="ui/side_menu/side_menu"/>)");
        leaving = Add<Leaving>();
        StepFrame();
    }

    void Open(NotificationType notification = NotificationType::SideMenu) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
        StepFrame();
    }
    void OpenScreen(ScreenType screen) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepFrame();
    }
    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    ScreenType Screen() const { return store->Get<Model::ScreenState>()->ActiveScreen; }
    // Whether the menu shows is separate from the notification: with another screen active the
    // notification can be set while the view stays hidden.
    bool IsOpen() const { return IsShown("View"); }

    Ref<Battle::UnitStates> units;
    Handle<SideMenuNotificationRootUIComponent> menu;
    Handle<Leaving> leaving;
};

TEST_F(SideMenuTest, OpensOverTheWorldViewOnlyAndLeadsToTheSettings) {
    EXPECT_FALSE(IsOpen());
    // The menu is requested while the settings cover the world and must stay hidden. Once the
    // screen is None it appears without a second request.
    OpenScreen(ScreenType::Settings);
    Open();
    EXPECT_FALSE(IsOpen());
    OpenScreen(ScreenType::None);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(store->Get<Model::BackTraceState>()->Contains(Handle<Model::IBackTraceTarget>(menu.Get())));
    // Without support settings the sample game offers neither support nor the community.
    EXPECT_FALSE(IsShown("SupportButton"));
    EXPECT_TRUE(IsShown("Mail"));
    EXPECT_TRUE(IsShown("Craft")) << "the way to the player's craft screen";
    Testing::Picture::Take("client/side_menu/opened");

    Testing::Player::TapText("Settings");
    StepFrame();
    EXPECT_EQ(Screen(), ScreenType::Settings);
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(store->Get<Model::BackTraceState>()->Contains(Handle<Model::IBackTraceTarget>(menu.Get())));
}

TEST_F(SideMenuTest, ClosesByItsCrossOrATouchBesideItAndMailDoesNothing) {
    Open();
    Testing::Player::TapText("Mail");
    StepFrame();
    EXPECT_TRUE(IsOpen());
    // On the 1920 by 1080 screen this spot is near the left edge at half height, beside the menu.
    Testing::Player::Tap(Testing::Player::Spot(100, 540));
    StepFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Notification(), NotificationType::None);
    Testing::Picture::Take("client/side_menu/closed");
}

TEST_F(SideMenuTest, TheMapLeavesUnlessPvPOrABlockStandsAndClassesNeedALocation) {
    Open();
    // The handler is called directly and the exit is counted without a frame in between, so the
    // event arrives within the call.
    menu->OnMapClick();
    EXPECT_EQ(leaving->Exits, 1);

    // A block with an empty message still prevents the exit but brings up no popup.
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "quiet", .Message = ""});
    menu->OnMapClick();
    const auto popups = [this] {
        // The fixture does not initialise the popup state, so it may be missing, which counts as
        // no messages.
        const auto state = store->Get<Model::PopupState>();
        return state ? state->MessagesQueue.size() : 0u;
    };
    EXPECT_EQ(popups(), 0u);
    store->Dispatch(Model::LocationExitBlockMessageRemovedEvent{.Id = "quiet"},
                    Model::LocationExitBlockMessageAddedEvent{.Id = "party", .Message = "Your party is entering"});
    menu->OnMapClick();
    ASSERT_EQ(popups(), 1u);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Message, "Your party is entering");

    // The party's block still stands, yet with PvP active the click sends a change of PvP mode.
    // Exits stays at 1 from the first click, which shows that neither a block nor PvP lets the
    // player out.
    units->LookupRef().GetOrCreateRef(PlayerId).IsPvPModeActive = true;
    menu->OnMapClick();
    EXPECT_EQ(leaving->PvPChanges, 1);
    EXPECT_EQ(leaving->Exits, 1);
    EXPECT_TRUE(IsOpen());

    // No current location has been set yet, so the click must change nothing. After the event
    // below, the same call opens the class screen and closes the menu.
    menu->OnClasses();
    StepFrame();
    EXPECT_TRUE(IsOpen());
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(1161706185)});
    menu->OnClasses();
    StepFrame();
    EXPECT_EQ(Screen(), ScreenType::ClassChange);
    EXPECT_FALSE(IsOpen());
}

TEST_F(SideMenuTest, TheSoundButtonShowsWhetherMusicPlays) {
    // On and Off stay inactive and merely supply sprites; the widget copies one of them to Shown,
    // which is what the test compares.
    const auto button = ShowWidget<SoundMuteRootUIComponent>(R"(
        <SoundMuteRootUIComponent with="Button" settingsButton="." settingsImage="Shown" enable="On" disable="Off">
          <Image name="Shown"/>
          <Image name="On" sprite="icons/glyphs/sound" active="false"/>
          <Image name="Off" sprite="icons/glyphs/mute" active="false"/>
        </SoundMuteRootUIComponent>)");
    int taps = 0;
    auto settings = MakeRef<State::SettingsState>();
    for (const float volume : {0.0f, 0.4f}) {
        settings->MusicVolume = volume;
        // The same settings object is used for both volumes, so the revision goes from 1 to 2 to
        // mark the change. Volume 0 must show Off and 0.4 must show On.
        UpdateComponent(button, {.SettingsState = {.Revision = volume > 0 ? 2u : 1u, .State = settings},
                                 .OnClick = [&taps] { ++taps; }});
        StepFrame();
        const auto& expected = Named(volume > 0 ? "On" : "Off").GetComponent<Canvas::Image>()->GetSprite();
        EXPECT_EQ(Named("Shown").GetComponent<Canvas::Image>()->GetSprite(), expected);
    }
    button->GetComponent<Canvas::Button>()->Click();
    // OnClick was handed over twice, yet one click counts once: the second callback replaces the
    // first.
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Orvane::Client::SideMenu
