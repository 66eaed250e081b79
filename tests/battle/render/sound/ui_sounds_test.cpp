/*
 * Builds interface controls and sound controllers from small blueprints, drives them by store
 * events or direct use, and counts the instances of each sound event that are playing. The fixture
 * loads the sample bank into a loopback device, so nothing is heard and time in the audio moves
 * only as the test reads it. Blueprints are instantiated in the fixture's group, which also
 * carries the events sent to the controllers. Counts are taken one frame after each change, and
 * Settle clears finished one-shots between steps that would otherwise add up.
 */
#include <functional>

#include "battle/render/sound/systems/module.h"
#include "battle/render/sound/ui_sound_controllers.h"
#include "model/flow/load_operations_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/module.h"
#include "platform/canvas/slider.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "state/player/player_location_state.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"
#include "ui/module.h"
#include "ui/sound/click_sound_emitters.h"

namespace Orvane::Battle {
namespace {

using Rules::NotificationType;

// Takes an event's name, such as "Close", or its id as text; both go through the same parser.
int Playing(std::string_view name) {
    return Audio::CountPlaying(Audio::EventReference::Parse(name));
}

// Screen sounds of the sample game's interface bank, heard through the loopback device.
struct UISounds : Testing::ContainerTest {
    // The types are registered before the bank and the blueprints that use them are loaded, and
    // the device is open before the bank goes in. The four states are initialised in one dispatch,
    // before a test makes its first controller.
    UISounds() {
        TypeRegistry::AddModule("orvane.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.battle.render.sound", &RegisterSoundTypes);
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::LoadOperationsState>(),
                        InitializeState::Of<State::PlayerLocationState>());
    }
    // Sound is switched on through a namespace function and not through a member, so the fixture
    // turns it off again itself.
    ~UISounds() override { Audio::SetSoundEnable(false); }

    // The counter gives each blueprint a path of its own, test/ui_sound0, then test/ui_sound1, so
    // a second call in the same test does not add its text under the path of the first.
    Handle<SceneObject> Make(std::string_view text) {
        const std::string path = "test/ui_sound" + std::to_string(made++);
        Catalog::Get().AddFile(path + ".blueprint", std::string(text));
        return Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), group);
    }

    // The frame after the dispatch lets the controllers react before a test counts;
    // NotificationType::None stands for closing the window.
    void Open(NotificationType type) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
        StepFrame();
    }
    void Show(Rules::ScreenType type) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = type});
        StepFrame();
    }
    // Until the one-shots have played out.
    static void Settle() {
        // Two clocks move here: reading the loopback takes one second out of the audio, and
        // stepping passes one second in the scene.
        Audio::ReadLoopback(1.0f);
        StepSeconds(1);
    }

    int made = 0;
};

// The interface's controls click when they are used, each as often as it was given a listener.
TEST_F(UISounds, ButtonsTogglesAndSlidersClickWhenTheyAreUsed) {
    TypeRegistry::AddModule("orvane.canvas", &Canvas::RegisterCanvasTypes);
    TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
    const Handle<SceneObject> button = Make(R"(<Button name="Ok" with="ClickSoundEmitter"/>)");
    const Handle<SceneObject> toggle = Make(R"(<Toggle name="Switch" with="ClickSoundEmitter"/>)");
    const Handle<SceneObject> slider = Make(R"(<Slider name="Volume" with="SliderSoundEmitter"/>)");
    StepFrame();
    // Counts before settling, while the click is still sounding, and settles before returning, so
    // each use starts from silence and its count belongs to it alone.
    const auto used = [](const std::function<void()>& use) {
        use();
        StepFrame();
        // The bank's click has the id that the controls click with by default.
        const int clicks = Playing("5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a");
        Settle();
        return clicks;
    };
    EXPECT_EQ(used([&] { button->GetComponent<Canvas::Button>()->Click(); }), 1);
    EXPECT_EQ(used([&] { toggle->GetComponent<Canvas::Toggle>()->SetOn(true); }), 1);
    EXPECT_EQ(used([&] { toggle->GetComponent<Canvas::Toggle>()->SetOn(false); }), 1) << "either way";
    EXPECT_EQ(used([&] { slider->GetComponent<Canvas::Slider>()->SetValue(0.5f); }), 1);

    // Calling this again on an emitter that already listens keeps the earlier listener, so a
    // single press then plays the click twice.
    button->GetComponent<UI::ClickSoundEmitter>()->UpdateListener();
    EXPECT_EQ(used([&] { button->GetComponent<Canvas::Button>()->Click(); }), 2) << "one more listener";
}

TEST_F(UISounds, NotificationsSoundOnlyPastTheLoadingScreenAndTheLootboxResultClosesSilently) {
    // The provider is defined in the group before the controller is made, so it is there when the
    // controller joins.
    const auto maze = MakeRef<Rules::MazeRegistry>();
    maze->Add(Core::ConfigId(1), Rules::MazeEntry{});
    group->Define(MakeRef<Rules::GlobalMapProvider>(MakeRef<Rules::GlobalMapNodeRegistry>(), maze,
                                                    MakeRef<Rules::MazeBiomLocationsRegistry>()));
    Make(R"(<NotificationUISoundController defaultShowNotificationRef="Open" defaultHideNotificationRef="Close"
                classRankChangedRef="Notice" locationTaskRef="Coins"/>)");

    Open(NotificationType::ClassRankChanged);
    EXPECT_EQ(Playing("Notice"), 0) << "the game logic is still loading";
    // Completed loading alone does not open the gate: the window closed next is still silent,
    // because the player has no current location.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    Open(NotificationType::None);
    EXPECT_EQ(Playing("Close"), 0) << "no location entered yet";

    // With loading completed and a location entered, both conditions hold and the same rank change
    // is heard.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(3)});
    Open(NotificationType::ClassRankChanged);
    EXPECT_EQ(Playing("Notice"), 1);
    Open(NotificationType::None);
    EXPECT_EQ(Playing("Close"), 1) << "the closing window was a rank change";
    Settle();

    // Three changes in a row without settling: the counts below cover them together, so the one
    // "Open" must come from the side menu and none from the lootbox result.
    Open(NotificationType::LootBoxResult);
    Open(NotificationType::None);
    Open(NotificationType::SideMenu);
    EXPECT_EQ(Playing("Close"), 0) << "the lootbox result is opened and closed by its own controller";
    EXPECT_EQ(Playing("Open"), 1) << "any other window has the default";
    EXPECT_EQ(Playing("Coins"), 0);
}

// The preview loop follows the shown screen and the result loop follows the open notification, so
// the two can sound together and end separately.
TEST_F(UISounds, TheLootboxPreviewLoopsWhileItsScreenIsShownAndTheResultLoopsWhileItIsOpen) {
    const Handle<SceneObject> lootbox =
        Make(R"(<LootBoxUISoundController idlePreviewRef="LowHealth" idleResultRef="Wind"
                additionalEpicRef="Coins" additionalLegendaryRef="LevelUp"/>)");
    Show(Rules::ScreenType::LootBox);
    EXPECT_EQ(Playing("LowHealth"), 1);
    Open(NotificationType::LootBoxResult);
    EXPECT_EQ(Playing("Wind"), 1);
    // Rare has neither of the two additional sounds, and the sum is zero only when both are
    // silent; Legendary then plays its own.
    group->Send(ChangeLootBoxItemSoundEvent::WithValue(Core::RarityType::Rare));
    EXPECT_EQ(Playing("Coins") + Playing("LevelUp"), 0);
    group->Send(ChangeLootBoxItemSoundEvent::WithValue(Core::RarityType::Legendary));
    EXPECT_EQ(Playing("LevelUp"), 1);

    // Closing the result ends its loop alone; the preview goes on because the lootbox screen is
    // still shown.
    Open(NotificationType::None);
    EXPECT_EQ(Playing("Wind"), 0);
    EXPECT_EQ(Playing("LowHealth"), 1);
    Show(Rules::ScreenType::LootBox);
    EXPECT_EQ(Playing("LowHealth"), 1) << "reopening replaces the loop";
    Show(Rules::ScreenType::None);
    EXPECT_EQ(Playing("LowHealth"), 0);

    // Both loops are started again first, so the silence after the controller's destruction shows
    // that it stops each of them.
    Show(Rules::ScreenType::LootBox);
    Open(NotificationType::LootBoxResult);
    lootbox->Destroy();
    StepFrame();
    EXPECT_EQ(Playing("LowHealth") + Playing("Wind"), 0) << "nothing outlives the screen";
}

TEST_F(UISounds, TheRerollResultLoopStartsAfterItsPauseUnlessTheWindowClosedFirst) {
    Make(R"(<RerollUISoundController idleResultRef="LowHealth" idleDelay="1"/>)");
    Open(NotificationType::RerollModifierResultNotification);
    // The two steps straddle the delay of one second: 0.5 is before it, and 0.5 + 0.6 = 1.1 is
    // past it.
    StepSeconds(0.5);
    EXPECT_EQ(Playing("LowHealth"), 0);
    StepSeconds(0.6);
    EXPECT_EQ(Playing("LowHealth"), 1);
    Open(NotificationType::None);
    EXPECT_EQ(Playing("LowHealth"), 0);

    // Closed at 0.5 seconds, then stepped to 1.5, well past the moment when the loop would have
    // begun; a pause that was not cancelled would show up as a count of 1.
    Open(NotificationType::RerollModifierResultNotification);
    StepSeconds(0.5);
    Open(NotificationType::None);
    StepSeconds(1);
    EXPECT_EQ(Playing("LowHealth"), 0) << "closed during the pause";
}

} // namespace
} // namespace Orvane::Battle
