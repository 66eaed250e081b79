/*
 * Checks how states kept in the preferences are loaded into a store and written back. A start runs
 * PrefsStateActivator over a store; each state is then read from the text under "STATE_" and its
 * name, or begins from a default that is written out. Later dispatches to that store must reach
 * the preferences without a further call. Text that cannot be read is moved to a key ending in
 * ".damaged" while the other states load as usual. Anything a test wants stored or set on the
 * device has to be in place before the start.
 */
#include <gtest/gtest.h>

#include "client/prefs_states/module.h"
#include "client/prefs_states/prefs_state_activator.h"
#include "configuration/localization/localization_state.h"
#include "configuration/localization/module.h"
#include "core/preferences/prefs_utils.h"
#include "model/crafting/module.h"
#include "model/global_map/module.h"
#include "model/global_map/selection_state.h"
#include "platform/base/types/registry.h"
#include "platform/device/device.h"
#include "services/meta_store/store_serializer.h"
#include "support/container/container_test_fixture.h"
#include "support/device/temporary_device.h"
#include "support/expected_log.h"

namespace Orvane::Client::PrefsStates {
namespace {

using Configuration::Locale;
using Configuration::LocalizationState;

// A state of its own that holds a secret, like the reconnection target.
struct VaultState final : IMutableState, IProtectedPrefsState {
    std::string Key;
    // The list decides what goes into the stored text; a field left out of it would live in memory
    // only.
    ORVANE_FIELDS(Key)
};

struct KeyChangedEvent : EventSource<VaultState> {
    std::string Key;
    void ApplyTo(VaultState& state) const { state.Key = Key; }
};

class PrefsStatesTest : public Testing::ContainerTest {
protected:
    PrefsStatesTest() {
        // The activator gets no list of states, only a store and a serializer, so the states under
        // test have to be known to the type registry before a start.
        TypeRegistry::AddModule("orvane.configuration.localization", &Configuration::RegisterLocalizationTypes);
        TypeRegistry::AddModule("orvane.model.global_map", &Model::RegisterGlobalMapModelTypes);
        TypeRegistry::AddModule("orvane.model.crafting", &Model::RegisterCraftingModelTypes);
        TypeRegistry::AddModule("orvane.client.prefs_states", &RegisterPrefsStateTypes);
        TypeRegistry::AddModule("orvane.test.vault", [](Module& module) { module.Add<VaultState>(); });
    }

    void Start() { StartOn(store); }

    // Takes the store as an argument so that one test can start several times, each time on a
    // store that has loaded nothing yet.
    static void StartOn(const Ref<Store>& into) {
        const auto serializer = MakeRef<Services::StoreSerializer>(Services::StoreSerializer::CreateOptions());
        MakeRef<PrefsStateActivator>(into, serializer)->Activate();
    }

    // Reads the raw text, without decryption. For a protected state this shows what is really on
    // the device; Preferences::GetProtectedString gives the clear text.
    static std::string Stored(std::string_view stateName) {
        return Preferences::GetString("STATE_" + std::string(stateName));
    }

    Testing::TemporaryDevice device;
};

TEST_F(PrefsStatesTest, AFirstStartWritesEveryStateWithItsDefault) {
    // There is no Ukrainian locale to pick here: the default falls to RU, which is stored as its
    // number, 1.
    Device::Info().Language = SystemLanguage::Ukrainian;
    Start();
    EXPECT_EQ(store->Get<LocalizationState>()->CurrentLocale, Locale::RU);
    EXPECT_EQ(Stored("LocalizationState"), R"({"CurrentLocale":1})");
    EXPECT_EQ(Stored("GlobalMapSelectionState"), R"({"GlobalMapNodeToSelectedRank":{}})");
    EXPECT_EQ(Stored("AstralTideStartNotificationState"), R"({"ViewedIndex":-1})");
    EXPECT_TRUE(Preferences::HasKey("STATE_EquipmentCraftCurrencySpendSettingsState"));
    EXPECT_FALSE(Preferences::HasKey("STATE_EquipmentCraftPrefsState")) << "it lives in memory only";
    EXPECT_TRUE(Preferences::HasKey("STATE_VaultState"));
    EXPECT_TRUE(group->Cast<LocalizationState>());
}

TEST_F(PrefsStatesTest, AStoredStateIsReadAndEveryChangeIsWrittenAtOnce) {
    // Only the exact field name counts. If "currentlocale" were matched without regard to case,
    // its 3 could replace the 2 that stands for DE; the unknown field is passed over without a
    // warning being expected.
    Preferences::SetString("STATE_LocalizationState", R"({"CurrentLocale":2,"Unknown":5,"currentlocale":3})");
    Start();
    EXPECT_EQ(store->Get<LocalizationState>()->CurrentLocale, Locale::DE);
    // Loading sets the starting value and is not counted as a change.
    EXPECT_EQ(store->GetSnapshot<LocalizationState>().Revision, 0u);

    store->Dispatch(Configuration::LocalizationLocaleChangedEvent{.Locale = Locale::IT});
    EXPECT_EQ(Stored("LocalizationState"), R"({"CurrentLocale":9})");
}

TEST_F(PrefsStatesTest, AFieldThatIsNotListedIsNeverWritten) {
    Start();
    // The first event sets the selected node, which must not show up in the text. The second
    // stores rank 3 for node 7, and the number 7 becomes the JSON key "7".
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Core::GlobalMapNodeId{7}},
                    Model::GlobalMapSelectionRankChangedEvent{.NodeId = Core::GlobalMapNodeId{7}, .Rank = 3});
    EXPECT_EQ(Stored("GlobalMapSelectionState"), R"({"GlobalMapNodeToSelectedRank":{"7":3}})");
}

TEST_F(PrefsStatesTest, ASecretIsKeptEncryptedAndAPlainOneIsStillRead) {
    // Written unprotected on purpose: the load has to accept plain text for a protected state, and
    // the next change replaces it with an encrypted one.
    Preferences::SetString("STATE_VaultState", R"({"Key":"plain"})");
    Start();
    EXPECT_EQ(store->Get<VaultState>()->Key, "plain");
    store->Dispatch(KeyChangedEvent{.Key = "member-secret"});
    EXPECT_EQ(Stored("VaultState").find("member-secret"), std::string::npos);
    EXPECT_EQ(Preferences::GetProtectedString("STATE_VaultState"), R"({"Key":"member-secret"})");
}

// Whatever one state holds, the others load, and the text that could not be read is kept beside it.
TEST_F(PrefsStatesTest, AStateThatCannotBeReadStartsFromItsDefaultAndIsSetAside) {
    struct Case {
        std::string_view State;
        std::string_view Text;
        std::string_view Default;
    };
    // The default of this state follows the device language, which is set to German below, so it
    // is 2 and not a fixed value.
    constexpr std::string_view German = R"({"CurrentLocale":2})";
    // The cases go from text that is not JSON, through a wrong kind of value, to numbers that
    // parse but do not fit: locale 11, rank -1 and the fraction 2.5 for an index.
    const Case cases[]{
        {"LocalizationState", "{not json", German},
        {"LocalizationState", R"({"CurrentLocale":"Klingon"})", German},
        {"LocalizationState", R"({"CurrentLocale":11})", German},
        {"GlobalMapSelectionState", R"({"GlobalMapNodeToSelectedRank":{"7":-1}})",
         R"({"GlobalMapNodeToSelectedRank":{}})"},
        {"AstralTideStartNotificationState", R"({"ViewedIndex":2.5})", R"({"ViewedIndex":-1})"},
        {"VaultState", R"({"Key":["member-secret"]})", R"({"Key":""})"},
    };
    Device::Info().Language = SystemLanguage::German;
    for (const auto& [state, text, defaultText] : cases) {
        SCOPED_TRACE(text);
        // This healthy neighbour is written first, so that the case which damages this very state
        // overwrites it on the next line.
        Preferences::SetString("STATE_AstralTideStartNotificationState", R"({"ViewedIndex":4})");
        Preferences::SetString("STATE_" + std::string(state), text);
        const Testing::ExpectedLog warned(LogLevel::Warning, std::string(state) + " cannot be read");
        StartOn(MakeRef<Store>());
        // The protected read serves both kinds of state: the vault's default is stored encrypted,
        // the others as plain text.
        EXPECT_EQ(Preferences::GetProtectedString("STATE_" + std::string(state)), defaultText);
        EXPECT_EQ(Stored(std::string(state) + ".damaged"), text);
        if (state != "AstralTideStartNotificationState") {
            EXPECT_EQ(Stored("AstralTideStartNotificationState"), R"({"ViewedIndex":4})");
        }
    }
}

TEST_F(PrefsStatesTest, AStateStoredAsANumberIsSetAsideAsThatNumber) {
    // The preferences hold a number here where a state is kept as text. The copy set aside must
    // keep that kind, which is why it is read back with GetInt.
    Preferences::SetInt("STATE_LocalizationState", 5);
    Device::Info().Language = SystemLanguage::German;
    const Testing::ExpectedLog warned(LogLevel::Warning, "LocalizationState cannot be read");
    Start();
    EXPECT_EQ(Stored("LocalizationState"), R"({"CurrentLocale":2})");
    EXPECT_EQ(Preferences::GetInt("STATE_LocalizationState.damaged"), 5);
}

TEST(LocalizationPrefsStateLoadHandlerTest, TakesTheLanguageOfTheDevice) {
    // Several languages may share a locale, as Belarusian and Russian do, and one without a locale
    // of its own, such as Dutch or Unknown, falls back to EN.
    const std::pair<SystemLanguage, Locale> cases[]{
        {SystemLanguage::Belarusian, Locale::RU}, {SystemLanguage::Russian, Locale::RU},
        {SystemLanguage::French, Locale::FR},     {SystemLanguage::German, Locale::DE},
        {SystemLanguage::Italian, Locale::IT},    {SystemLanguage::Japanese, Locale::JPN},
        {SystemLanguage::Korean, Locale::KOR},    {SystemLanguage::Portuguese, Locale::POR},
        {SystemLanguage::Spanish, Locale::ESP},   {SystemLanguage::Turkish, Locale::TR},
        {SystemLanguage::Vietnamese, Locale::VI}, {SystemLanguage::Dutch, Locale::EN},
        {SystemLanguage::Unknown, Locale::EN},
    };
    for (const auto& [language, locale] : cases) {
        EXPECT_EQ(LocalizationPrefsStateLoadHandler::LocaleOf(language), locale) << static_cast<int>(language);
    }
}

} // namespace
} // namespace Orvane::Client::PrefsStates
