/*
 * The settings screen is driven by taps, keys and sliders, and the results are read from the
 * store, the renderer, the audio buses, the clipboard and the toasts. A control dispatches an
 * event, the settings state changes, and the video and sound controllers apply it. The fixture
 * keeps its localization package in memory, so a test can add texts or make a load fail. Later
 * tests cover grading the device, the first start, the choice of heart rate, and settings that are
 * read back from the preferences after a restart.
 */
#include <gmock/gmock.h>

#include "battle/render/sound/audio_controller.h"
#include "battle/render/sound/systems/module.h"
#include "client/screens/module.h"
#include "client/settings/module.h"
#include "client/settings/settings_screen.h"
#include "client/settings/video_settings.h"
#include "configuration/localization/module.h"
#include "configuration/packages/package_root.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/group_component.h"
#include "core/container/module.h"
#include "core/ids/id_of_name.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/components.h"
#include "platform/audio/module.h"
#include "platform/content/content.h"
#include "platform/device/clipboard.h"
#include "platform/device/device.h"
#include "platform/device/native_bridge.h"
#include "platform/render/module.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/memory_loader.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Settings {
namespace {

using Configuration::Locale;
using State::SettingsState;

// The lists are indexed by quality level, so level 0 has 30 frames and no bloom, and level 1 has
// 60 frames and a bloom of 0.4. Two lists are shorter than the three levels, and FirstStart
// expects the last entry to serve the levels above it: 60 frames at level 2 as at level 1.
constexpr std::string_view VideoSettings = R"({
    "FpsLockPerQuality": [{"LockFps": true, "TargetFps": 30}, {"LockFps": true, "TargetFps": 60}],
    "RenderScalePerQuality": [{"UserRenderScale": true, "TargetDpi": 300, "MinScale": 0.5}],
    "BloomPerQuality": [{"Intensity": 0}, {"Intensity": 0.4, "Threshold": 1}, {"Intensity": 0.8, "Threshold": 0.9}],
    "Quality": {"CpuFrequencyFactor": 1000, "CoreCountFactor": 4, "RamFactor": 3000, "VramFactor": 1000,
                "ShaderLevelFactor": 30}})";

struct SettingsScreen : Testing::UITest {
    SettingsScreen() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // The types must be known before Show reads the markup below, which names components from
        // several of these modules.
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.configuration.localization", &Configuration::RegisterLocalizationTypes);
        TypeRegistry::AddModule("orvane.client.screens", &Screens::RegisterScreenTypes);
        TypeRegistry::AddModule("orvane.client.settings", &RegisterSettingsTypes);
        TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.battle.render.sound", &Battle::RegisterSoundTypes);
        // The sample game's texts, in both languages; the note is the test's.
        Testing::MountBuiltContent();
        // The package is copied into the memory loader, so the texts a test adds or breaks stay
        // out of the embedded game content.
        packages->Packages["localization"] =
            Configuration::PackageRoot::Embedded().ReadConfigs(Configuration::ConfigPackage{"localization"}).value();
        // Id 7 is the copyId in the markup below: the text of the toast shown when the user id is
        // copied.
        AddText(7, "Copied", "Kopiert");
        loader = MakeRef<Configuration::LocalizationLoader>(packages,
                                                            MakeRef<Configuration::ConfigSerializer>(JsonOptions()));
        group->Define(loader);
        // Waits for the English texts and defines them before the screen is built, so that the
        // screen has a provider from its first frame.
        group->Define(loader->LoadAsync(Locale::EN).Result());
        group->Define(MakeRef<UI::MobileInput>());
        group->Define(MakeRef<Localization::FontLoader>(
            std::vector<Localization::LocaleToFonts>{{.Locale = Locale::EN, .Fonts = {}, .FontMaterials = {}}}));
        group->Define(Testing::MakeSingletonRegistry<Rules::VideoSettingsRegistry>(VideoSettings));

        auto settings = State::CreateFirstStartSettings();
        // A rate of -1 leaves the choice to the platform. Marking the video settings as
        // initialised keeps the controller from grading the machine that runs the tests, which
        // would replace the level and the rate the tests start from.
        settings->TargetFps = -1;
        settings->VideoSettingsInitialized = true;
        auto info = MakeRef<Model::ClientInfoState>();
        info->ClientVersion = "0.2.1";
        info->Server = "embedded";
        info->UserId = "5f0c4a0e-8a53-4c6e-9a63-0d3f1b3c2a10";
        // When this key is set, the screen shows it in capitals in place of the longer UserId, so
        // the tests expect #A1B2C3.
        info->DeviceMapKey = "#a1b2c3";
        store->Dispatch(InitializeState(settings), InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState(info));
        Show(R"(<Object>
                  <GameGroup name="Game">
                    <PostProcessingVolume name="Volume"/>
                    <PostProcessingVolumeProvider volume="Volume"/>
                    <VideoSettingsController/>
                  </GameGroup>
                  <Use from="ui/settings/settings" copyId="7"/>
                </Object>)");
        StepFrame();
    }

    // The doubled braces come out as single ones, giving {"En": "Copied", "De": "Kopiert"}. The
    // texts are put into the JSON as they are, so a quote or a backslash in one has to be escaped
    // by the caller. An added text is seen at the next load of a language.
    void AddText(int id, std::string_view english, std::string_view german) {
        packages->Packages["localization"].push_back(
            Testing::MakeConfig(id, "ui_localization", "UILocalizedString",
                                fmt::format(R"({{"En": "{0}", "De": "{1}"}})", english, german)));
    }
    Ref<SettingsState> Settings() { return store->Get<SettingsState>(); }
    void Open() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Settings});
        StepFrame();
    }
    // The first tap opens the list by the text it shows now, and the frame lets the choices appear
    // before the second tap. So the calls form a chain: after Choose("High", "Low") the next one
    // has to start from "Low".
    void Choose(std::string_view shown, std::string_view choice) {
        Testing::Player::TapText(shown);
        StepFrame();
        Testing::Player::TapText(choice);
        StepFrame();
    }

    // Kept as a field because the loader reads from it again when the language changes.
    Ref<Testing::MemoryLoader> packages = MakeRef<Testing::MemoryLoader>();
    Ref<Configuration::LocalizationLoader> loader;
};

TEST_F(SettingsScreen, EachChangeAppliesAtOnce) {
    Open();
    EXPECT_EQ(Settings()->TargetFps, -1) << "opening the screen changes no setting";
    EXPECT_FALSE(Get<Canvas::Toggle>("FpsLock").IsOn());
    EXPECT_EQ(TextOf("UserId"), "#A1B2C3");
    EXPECT_EQ(TextOf("Version"), "Version 0.2.1");
    EXPECT_EQ(TextOf("Server"), "Server: local play");
    Testing::Picture::Take("client/settings/opened");

    Choose("High", "Low");
    EXPECT_EQ(Settings()->QualityLevel, 0);
    EXPECT_EQ(Render::Quality::Level(), 0);
    // Level 0 has an intensity of 0, which is reported as no bloom at all and not as a bloom of
    // strength zero, so the pointer is null.
    EXPECT_EQ(Render::PostProcessingVolume::CurrentBloom(), nullptr) << "the lowest level has no glow";
    Choose("Low", "Medium");
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(Render::PostProcessingVolume::CurrentBloom(), nullptr);
    EXPECT_FLOAT_EQ(Render::PostProcessingVolume::CurrentBloom()->Intensity, 0.4f);

    // The list shows percent and the state stores a fraction, so 75 becomes 0.75.
    Choose("100", "75");
    EXPECT_FLOAT_EQ(Settings()->RenderScale, 0.75f);
    EXPECT_FLOAT_EQ(Render::Quality::RenderScale(), 0.75f);

    // The toggle was off because the rate was -1. The first tap turns it on and stores 60,
    // although the level has just been changed.
    Testing::Player::Tap(Get<Canvas::Toggle>("FpsLock"));
    EXPECT_EQ(Settings()->TargetFps, 60);
    EXPECT_EQ(Render::Quality::TargetFrameRate(), 60);

    Named("Music").GetComponentInChildren<Canvas::Slider>()->SetValue(0.25f);
    StepFrame();
    EXPECT_FLOAT_EQ(Settings()->MusicVolume, 0.25f);
    // Moving the music slider must not carry the other volumes with it.
    EXPECT_FLOAT_EQ(Settings()->SoundVolume, 1.0f);
    EXPECT_EQ(TextOf("valueText"), "25%");

    Testing::Player::Tap(Named("UserInfo"));
    // What is copied is the id as shown, in capitals, and not the key as stored.
    EXPECT_EQ(Clipboard::GetText(), "#A1B2C3");
    EXPECT_THAT(NativeUtils::DesktopToasts(),
                testing::Contains(testing::Field(&NativeUtils::ShownToast::Message, "Copied")));
    Testing::Picture::Take("client/settings/changed");

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Settings)
        << "without a back handler the key does nothing";
    Testing::Player::Tap(Named("Close"));
    StepFrame();
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    EXPECT_FALSE(IsShown("Panel"));
}

// What the sliders set is what the buses play at, with the sample game's bank.
// The support id must read for every id the game makes, the longest among them: a GUID, when no device key is known,
// in each digit, so that the widest of the font is tried too.
TEST_F(SettingsScreen, EveryUserIdStaysReadable) {
    Open();
    for (const char digit : std::string_view("0123456789abcdef")) {
        SCOPED_TRACE(digit);
        // A copy is changed and then put back through the store, so the screen is told of the new
        // id and the old state is left as it was.
        auto info = MakeRef<Model::ClientInfoState>(*store->Get<Model::ClientInfoState>());
        // With the key empty the screen falls back to the UserId, which is the long case tested
        // here.
        info->DeviceMapKey.clear();
        const auto run = [&](std::size_t count) { return std::string(count, digit); };
        // The groups have 8, 4, 4, 4 and 12 digits: 32 digits and 4 hyphens make the 36 characters
        // checked below, so an id that was cut short would fail there.
        info->UserId = fmt::format("{0}-{1}-{1}-{1}-{2}", run(8), run(4), run(12));
        store->Dispatch(InitializeState(info));
        StepFrame();
        auto& text = Get<Canvas::Text>("UserId");
        ASSERT_EQ(text.GetText().size(), 36u);
        // The text may shrink to fit, but by no more than a fifth: a size of 30 may be laid out at
        // 24 and not below.
        EXPECT_GE(text.GetLayout().FontSize(), 0.8f * text.FontSize()) << text.GetText() << " is hard to read";
        EXPECT_THAT(Testing::Player::FindTextFaults(Named("InfoRow")), testing::IsEmpty());
    }
    Testing::Picture::Take("client/settings/longest_user_id");
}

TEST_F(SettingsScreen, TheBusesFollowTheVolumeSliders) {
    Audio::OpenLoopback();
    Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
    Audio::SetSoundEnable(true);
    const auto emitters = Spawn<GroupComponent>(group);
    // The controller is put in the group before SoundSettingsController is spawned, as that is
    // what carries the stored volumes to these buses. Music, sound and interface are passed in
    // this order.
    group->Define(MakeRef<Battle::AudioController>(Spawn<Audio::EventEmitter>(emitters),
                                                   Spawn<Audio::EventEmitter>(emitters),
                                                   Audio::EventReference::Parse("Menu"), Audio::Bus::Find("bus:/Music"),
                                                   Audio::Bus::Find("bus:/Sound"), Audio::Bus::Find("bus:/UI")));
    Spawn<Battle::SoundSettingsController>(group);
    Open();

    // The last case has a volume of 0, where the bus has to be muted as well; at 0.25 and 0.5 it
    // must not be.
    for (const auto& [slider, bus, volume] :
         {std::tuple{"Music", "bus:/Music", 0.25f}, std::tuple{"Effects", "bus:/Sound", 0.5f},
          std::tuple{"Interface", "bus:/UI", 0.f}}) {
        Named(slider).GetComponentInChildren<Canvas::Slider>()->SetValue(volume);
        StepFrame();
        EXPECT_FLOAT_EQ(Audio::Bus::Find(bus).Volume(), volume) << slider;
        EXPECT_EQ(Audio::Bus::Find(bus).IsMuted(), volume == 0) << slider;
    }
    Audio::SetSoundEnable(false);
}

// A first start leaves the frame rate to the platform (-1). Showing the screen must not store a rate, whichever way
// the toggle stood before.
TEST_F(SettingsScreen, OpeningTheScreenKeepsAFrameRateLeftToThePlatform) {
    // Both toggles are put the opposite way to the state without raising a change. Opening the
    // screen has to turn them back, and if it did so with a change event, that event would
    // overwrite the stored settings.
    Get<Canvas::Toggle>("FpsLock").SetOnSilently(true);
    Get<Canvas::Toggle>("ChatSound").SetOnSilently(false);
    Open();
    EXPECT_FALSE(Get<Canvas::Toggle>("FpsLock").IsOn());
    EXPECT_TRUE(Get<Canvas::Toggle>("ChatSound").IsOn());
    EXPECT_EQ(Settings()->TargetFps, -1);
    EXPECT_TRUE(Settings()->IsGlobalChatSoundAcitve);

    // The first tap goes from -1 to 60, the second from 60 to 30. Once the player has used the
    // toggle, the rate does not return to -1.
    Testing::Player::Tap(Get<Canvas::Toggle>("FpsLock"));
    EXPECT_EQ(Settings()->TargetFps, 60);
    Testing::Player::Tap(Get<Canvas::Toggle>("FpsLock"));
    EXPECT_EQ(Settings()->TargetFps, 30);
}

TEST_F(SettingsScreen, ALanguageThatFailsToLoadKeepsTheOldTexts) {
    Open();
    Choose("English", "Deutsch");
    StepFrame();
    EXPECT_EQ(store->Get<Configuration::LocalizationState>()->CurrentLocale, Locale::DE);
    EXPECT_EQ(TextOf("selectedValueText"), "Hoch");
    EXPECT_EQ(TextOf("Server"), "Server: lokales Spiel");
    Testing::Picture::Take("client/settings/german");

    // Puts a further, empty entry in the package under the id of an existing text. The German
    // texts are already loaded and stay as they are; the next load is the one that fails.
    packages->Packages["localization"].push_back(
        Testing::MakeConfig(Core::IdOf<Core::UILocalizationId>("settings.quality.low").Value, "ui_localization",
                            "UILocalizedString", "{}"));
    {
        // The block limits the two expected errors to this one change of language, so the checks
        // after it run without them.
        const Testing::ExpectedLog failed(LogLevel::Error, "could not be loaded");
        const Testing::ExpectedLog thrown(LogLevel::Error, "ArgumentException");
        Choose("Deutsch", "Français");
        StepFrame();
    }
    // The failed change has to leave three things in step: the stored locale, the provider in the
    // group and the texts on the screen.
    EXPECT_EQ(store->Get<Configuration::LocalizationState>()->CurrentLocale, Locale::DE);
    const auto provider = group->Cast<Configuration::ILocalizationProvider>();
    ASSERT_TRUE(provider) << "screens that need texts are not left without them";
    EXPECT_EQ(provider->GetLocalizedString(Core::IdOf<Core::UILocalizationId>("settings.quality.high")), "Hoch");
    Choose("Hoch", "Niedrig");
    EXPECT_EQ(Settings()->QualityLevel, 0) << "the screen is on again with the old texts";
}

TEST(VideoSettings, TheFirstStartGradesTheDevice) {
    // The same factors as in the VideoSettings text, in the same order: processor frequency, core
    // count, memory, video memory and shader level.
    Rules::AutoQualityConfig config{1000, 4, 3000, 1000, 30};
    DeviceInfo& info = Device::Info();
    // info refers to the device data of the whole process, so a copy is kept and put back below.
    // The checks between are EXPECTs, which go on after a failure, so the restore is reached in
    // any case.
    const DeviceInfo saved = info;
    info.ProcessorFrequency = 2000;
    info.ProcessorCount = 8;
    info.SystemMemorySize = 6000;
    info.GraphicsMemorySize = 2000;
    info.GraphicsShaderLevel = 45;
    // The device has twice the factor in four values and 45 / 30 = 1.5 times the shader factor,
    // which gives the top level.
    EXPECT_EQ(VideoSettingsController::GetQualityLevel(config), 2);
    // Three cores are below the factor of 4. That one value takes the level from 2 to 0, though
    // the other four are unchanged.
    info.ProcessorCount = 3;
    EXPECT_EQ(VideoSettingsController::GetQualityLevel(config), 0);
    // The core count is still 3, so here the name of the graphics device outweighs the numbers.
    info.GraphicsDeviceName = "Apple M2";
    EXPECT_EQ(VideoSettingsController::GetQualityLevel(config), 2);
    info = saved;
    // A stored scale need not equal a choice: 0.8 still selects index 1. The value 0.5 is too far
    // from them all and gives -1, meaning none is selected.
    EXPECT_EQ(RenderScaleSettingsUIComponent::SelectedIndexOf(0.8f), 1);
    EXPECT_EQ(RenderScaleSettingsUIComponent::SelectedIndexOf(0.5f), -1);
    EXPECT_EQ(RenderScaleSettingsUIComponent::SelectedIndexOf(0.66f), 0);
    EXPECT_EQ(RenderScaleSettingsUIComponent::SelectedIndexOf(1.0f), 2);
}

// Adds nothing to the fixture. The base constructor has already run with settings marked as
// initialised, so the test has to put fresh ones in the store itself.
struct FirstStart : SettingsScreen {};

TEST_F(FirstStart, PicksFromTheHardwareOnceAndAppliesTheStoredValuesAfter) {
    // Set before the controller exists, because the scale is worked out from it: 300 / 450 is
    // about 0.667, above the MinScale of 0.5.
    Render::Screen::SetDpi(450);
    auto settings = State::CreateFirstStartSettings();
    // The fresh settings go in before the second controller is shown, so that it finds them not
    // yet initialised and picks the values.
    store->Dispatch(InitializeState(settings));
    Show(R"(<GameGroup><PostProcessingVolume name="Second"/><PostProcessingVolumeProvider volume="Second"/>
              <VideoSettingsController/></GameGroup>)");
    EXPECT_TRUE(Settings()->VideoSettingsInitialized);
    // The level depends on the machine that runs the test, so the expected rate is taken from the
    // level found and not fixed.
    EXPECT_EQ(Settings()->TargetFps, Settings()->QualityLevel == 0 ? 30 : 60);
    EXPECT_NEAR(Settings()->RenderScale, 300.0f / 450.0f, 1e-6);
    EXPECT_EQ(Render::Quality::Level(), Settings()->QualityLevel);
}

} // namespace
} // namespace Orvane::Client::Settings

#include "client/settings/player_sound_controller.h"

namespace Orvane::Client::Settings {
namespace {

TEST(Heartbeat, QuickensAsHealthFalls) {
    // The bands go from the highest share to the lowest, and the last one whose limit is still
    // above the health counts: 0.2 is below 0.5 and 0.3 but not below 0.15, so it gives Normal.
    const std::vector<HealthToSound> bands = {
        {0.5f, HeartRateType::Slow}, {0.3f, HeartRateType::Normal}, {0.15f, HeartRateType::Fast}};
    const auto select = &PlayerSoundController::SelectHeartRate;
    EXPECT_EQ(select(0.6f, bands), HeartRateType::None);
    EXPECT_EQ(select(0.4f, bands), HeartRateType::Slow);
    EXPECT_EQ(select(0.2f, bands), HeartRateType::Normal);
    EXPECT_EQ(select(0.1f, bands), HeartRateType::Fast);
    EXPECT_EQ(select(0.0f, bands), HeartRateType::Fast);
    // NaN compares false with every limit, so it falls in no band, and infinity lies above them
    // all. Neither may start the heartbeat.
    EXPECT_EQ(select(std::numeric_limits<float>::quiet_NaN(), bands), HeartRateType::None);
    EXPECT_EQ(select(std::numeric_limits<float>::infinity(), bands), HeartRateType::None);
}

} // namespace
} // namespace Orvane::Client::Settings

#include "client/prefs_states/module.h"
#include "client/prefs_states/prefs_state_activator.h"
#include "services/meta_store/store_serializer.h"
#include "state/settings/module.h"
#include "support/device/temporary_device.h"

namespace Orvane::Client::Settings {
namespace {

// What the player sets is in the preferences at once, and the next start of the client reads it back.
TEST(SettingsAcrossRestarts, SurviveARestart) {
    // Declared first so that it outlives both starts, which have to meet the same preferences.
    const Testing::TemporaryDevice device;
    TypeRegistry::AddModule("orvane.configuration.localization", &Configuration::RegisterLocalizationTypes);
    TypeRegistry::AddModule("orvane.state.settings", &State::RegisterSettingsStateTypes);
    TypeRegistry::AddModule("orvane.client.prefs_states", &PrefsStates::RegisterPrefsStateTypes);
    TypeRegistry::AddModule("orvane.client.settings", &RegisterSettingsTypes);
    // Each call builds a store and a serializer of its own, so nothing passes from one start to
    // the next in memory; what the second one knows was read from the preferences.
    const auto start = [] {
        const auto store = MakeRef<Store>();
        const auto serializer = MakeRef<Services::StoreSerializer>(Services::StoreSerializer::CreateOptions());
        MakeRef<PrefsStates::PrefsStateActivator>(store, serializer)->Activate();
        return store;
    };
    {
        const auto first = start();
        EXPECT_EQ(first->Get<SettingsState>()->QualityLevel, 2) << "a first start has the defaults";
        EXPECT_FLOAT_EQ(first->Get<SettingsState>()->MusicVolume, 1);
        // The values checked later differ from the defaults, such as level 0 against 2 and music
        // 0.25 against 1, so a second start that merely took the defaults would fail. No save is
        // called: the dispatch itself has to write them.
        first->Dispatch(State::SoundSettingsChangedEvent{.MusicVolume = 0.25f, .SoundVolume = 1, .UIVolume = 0.5f},
                        State::VideoQualityLevelChangedEvent{.QualityLevel = 0},
                        State::TargetFpsChangedEvent{.Fps = 30}, State::RenderScaleChangedEvent{.RenderScale = 0.75f},
                        Configuration::LocalizationLocaleChangedEvent{.Locale = Locale::DE});
    }
    const auto second = start();
    const auto settings = second->Get<SettingsState>();
    EXPECT_FLOAT_EQ(settings->MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(settings->UIVolume, 0.5f);
    EXPECT_EQ(settings->QualityLevel, 0);
    EXPECT_EQ(settings->TargetFps, 30);
    EXPECT_FLOAT_EQ(settings->RenderScale, 0.75f);
    // The locale lives in a state apart from the settings, so this shows that more than one state
    // is restored.
    EXPECT_EQ(second->Get<Configuration::LocalizationState>()->CurrentLocale, Locale::DE);
}

} // namespace
} // namespace Orvane::Client::Settings
