// Each test of this file is a CTest entry of its own

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "configuration/localization/localization_state.h"
#include "core/container/assembly_type_collector.h"
#include "core/preferences/prefs_utils.h"
#include "core/store/state.h"
#include "platform/device/preferences.h"
#include "platform/scene/scene.h"
#include "state/settings/settings_state.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"

namespace Orvane::Client::PrefsStates {
namespace {

// A stored value of each preference state that is not its default, and that a start leaves as it is.
struct KeptState {
    std::string_view Name;
    std::string_view Text;
};

constexpr KeptState Kept[] = {
    {"ServerSelectionState", R"({"DataCenter":0,"IsSelected":true})"},
    {"ReconnectState",
     R"({"Host":"","Port":0,"RoomId":0,"Key":"","LocationId":0,"LocationTier":1,"LocationRank":2,"IsInCustomParty":false})"},
    {"GlobalMapSelectionState", R"({"GlobalMapNodeToSelectedRank":{"7":3}})"},
    {"EquipmentCraftCurrencySpendSettingsState", R"({"SkipTime":"2026-12-29T10:00:00+00:00"})"},
    {"AstralTideStartNotificationState", R"({"ViewedIndex":3})"},
    {"UserInfoState", R"({"Email":"warden@example.org"})"},
    {"SettingsState",
     R"({"MusicVolume":0.5,"SoundVolume":0.25,"UIVolume":0.75,"IsGlobalChatSoundAcitve":false,"VideoSettingsInitialized":true,"TargetFps":30,"RenderScale":0.75,"QualityLevel":1})"},
    {"LocalizationState", R"({"CurrentLocale":2})"},
};

// One preference state stored with a value that it cannot take, and what the start that follows makes of it.
struct DamagedState {
    std::string_view Name;
    std::string_view Text;
    // What the state holds after the start: its default, or its values brought into range.
    std::string_view Expected;
    // Whether the stored text was set aside, or mended in place.
    bool IsSetAside = true;
};

// The default settings depend on the first-start detection of this machine; only the volumes are fixed.
constexpr std::string_view DefaultSettings = "volumes at 1";

const DamagedState WrongKinds[] = {
    {"ServerSelectionState", R"({"DataCenter":"Atlantis","IsSelected":true})",
     R"({"DataCenter":2,"IsSelected":false})"},
    {"ReconnectState", R"({"Host":7,"Port":0})",
     R"({"Host":"","Port":0,"RoomId":0,"Key":"","LocationId":0,"LocationTier":0,"LocationRank":0,"IsInCustomParty":false})"},
    {"GlobalMapSelectionState", R"({"GlobalMapNodeToSelectedRank":[3]})", R"({"GlobalMapNodeToSelectedRank":{}})"},
    {"EquipmentCraftCurrencySpendSettingsState", R"({"SkipTime":true})", R"({"SkipTime":"0001-01-01T00:00:00+00:00"})"},
    {"AstralTideStartNotificationState", R"({"ViewedIndex":"first"})", R"({"ViewedIndex":-1})"},
    {"UserInfoState", R"({"Email":5})", R"({"Email":null})"},
    {"SettingsState", R"({"MusicVolume":0.5,"UIVolume":"loud"})", DefaultSettings},
    {"LocalizationState", R"({"CurrentLocale":{"Name":"DE"}})", R"({"CurrentLocale":0})"},
};

const DamagedState OutOfRange[] = {
    {"ServerSelectionState", R"({"DataCenter":77,"IsSelected":true})", R"({"DataCenter":2,"IsSelected":false})"},
    {"ReconnectState", R"({"Host":"","Port":-1})",
     R"({"Host":"","Port":0,"RoomId":0,"Key":"","LocationId":0,"LocationTier":0,"LocationRank":0,"IsInCustomParty":false})"},
    {"GlobalMapSelectionState", R"({"GlobalMapNodeToSelectedRank":{"7":70000}})",
     R"({"GlobalMapNodeToSelectedRank":{}})"},
    {"EquipmentCraftCurrencySpendSettingsState", R"({"SkipTime":"2026-13-45T00:00:00+00:00"})",
     R"({"SkipTime":"0001-01-01T00:00:00+00:00"})"},
    {"AstralTideStartNotificationState", R"({"ViewedIndex":3000000000})", R"({"ViewedIndex":-1})"},
    // A text has no range: a text cut short stands in for it.
    {"UserInfoState", R"({"Email":"warden@)", R"({"Email":null})"},
    {"SettingsState",
     R"({"MusicVolume":-2,"SoundVolume":0.25,"UIVolume":7,"IsGlobalChatSoundAcitve":false,"VideoSettingsInitialized":true,"TargetFps":1,"RenderScale":0,"QualityLevel":9})",
     R"({"MusicVolume":0,"SoundVolume":0.25,"UIVolume":1,"IsGlobalChatSoundAcitve":false,"VideoSettingsInitialized":true,"TargetFps":30,"RenderScale":0.5,"QualityLevel":2})",
     false},
    {"LocalizationState", R"({"CurrentLocale":99})", R"({"CurrentLocale":0})"},
};

std::string Key(std::string_view state) {
    return "STATE_" + std::string(state);
}

std::string Stored(std::string_view state) {
    return Preferences::GetProtectedString(Key(state));
}

class DamagedPreferences : public Testing::ClientStartTest {
protected:
    // Each case is a start of its own on a device that holds every state, one of them damaged.
    void StartWithEach(std::span<const DamagedState> cases) {
        bool started = false;
        for (const DamagedState& damaged : cases) {
            SCOPED_TRACE(damaged.Name);
            if (started) {
                ProcessState::Reset();
            }
            Store(damaged);
            const Testing::ExpectedLog warned(LogLevel::Warning, std::string(damaged.Name));
            if (started) {
                StartAgain();
            } else {
                Start();
                started = true;
            }
            StepUntilFirstScene();
            EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
            ExpectKept(damaged);
            ExpectMended(damaged);
        }
    }

    // A preference state that a feature adds is damaged here too, or these tests pass without having tried it.
    static void ExpectEveryStateIn(std::span<const DamagedState> cases) {
        for (const Type type : AssemblyTypeCollector().CollectTypes<IPrefsState>()) {
            const bool isDamaged = std::ranges::any_of(cases, [&](const DamagedState& damaged) {
                return Key(damaged.Name) == Core::PrefsUtils::GetStateKey(type);
            });
            EXPECT_TRUE(isDamaged) << type.Name() << " is kept in the preferences, and no case here damages it";
        }
    }

    static void Store(const DamagedState& damaged) {
        for (const KeptState& kept : Kept) {
            Preferences::SetString(Key(kept.Name), kept.Name == damaged.Name ? damaged.Text : kept.Text);
            Preferences::DeleteKey(Key(kept.Name) + ".damaged");
        }
        Preferences::Save();
    }

    // Kept in the preferences, and what the client plays with: the language and the volumes that were stored.
    static void ExpectKept(const DamagedState& damaged) {
        for (const KeptState& kept : Kept) {
            if (kept.Name != damaged.Name) {
                EXPECT_EQ(Stored(kept.Name), kept.Text) << kept.Name << " is not kept";
            }
        }
        if (damaged.Name != "LocalizationState") {
            EXPECT_EQ(ClientStartTest::Store()->Get<Configuration::LocalizationState>()->CurrentLocale,
                      Configuration::Locale::DE);
        }
        if (damaged.Name != "SettingsState") {
            EXPECT_EQ(ClientStartTest::Store()->Get<State::SettingsState>()->UIVolume, 0.75f);
        }
    }

    static void ExpectMended(const DamagedState& damaged) {
        if (damaged.Expected == DefaultSettings) {
            const auto settings = ClientStartTest::Store()->Get<State::SettingsState>();
            EXPECT_EQ(settings->UIVolume, 1.0f);
            EXPECT_EQ(settings->MusicVolume, 1.0f);
            EXPECT_TRUE(settings->VideoSettingsInitialized);
        } else {
            EXPECT_EQ(Stored(damaged.Name), damaged.Expected);
        }
        const std::string aside = Key(damaged.Name) + ".damaged";
        if (damaged.IsSetAside) {
            EXPECT_EQ(Preferences::GetString(aside), damaged.Text) << "the text is kept for whoever mends it";
        } else {
            EXPECT_FALSE(Preferences::HasKey(aside));
        }
    }
};

TEST_F(DamagedPreferences, AValueOfTheWrongKindStartsThatStateFromItsDefault) {
    StartWithEach(WrongKinds);
    ExpectEveryStateIn(WrongKinds);
}

TEST_F(DamagedPreferences, AValueOutOfRangeIsBroughtIntoItOrStartsThatStateFromItsDefault) {
    StartWithEach(OutOfRange);
    ExpectEveryStateIn(OutOfRange);
}

} // namespace
} // namespace Orvane::Client::PrefsStates
