/*
 * Checks small pieces of the client's start: the country test for Russia, the choice of a shader
 * warm-up list, the texts of the update dialog and the build settings read from JSON. The first
 * three are static helpers called directly. The build settings go from a file through Read into a
 * value, and from there through Set into state shared by the whole process, which the version
 * helpers read. Tests of that last group share a fixture which puts the shared state back.
 */
#include <gtest/gtest.h>

#include "client/start/compatibility_activator_utils.h"
#include "client/start/select_server_activator.h"
#include "client/start/shader_prewarm_activator.h"
#include "core/version/build_settings.h"
#include "core/version/client_version.h"
#include "platform/base/exception.h"
#include "platform/base/file.h"
#include "platform/render/quality.h"
#include "rules/settings/shader_warmup_selection.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Client {
namespace {

using Configuration::Locale;

TEST(SelectServerActivatorTest, CountsOnlyRussiaInAnyCaseAsRussia) {
    EXPECT_TRUE(SelectServerActivator::IsRussianCountry("RU"));
    EXPECT_TRUE(SelectServerActivator::IsRussianCountry("ru"));
    EXPECT_TRUE(SelectServerActivator::IsRussianCountry("rU"));
    EXPECT_FALSE(SelectServerActivator::IsRussianCountry("RUS"));
    EXPECT_FALSE(SelectServerActivator::IsRussianCountry(""));
    EXPECT_FALSE(SelectServerActivator::IsRussianCountry("USA"));
}

// The warm-up takes the first list of this graphics interface and quality level, and none without a list.
TEST(GraphicsStateCollectionUtilsTest, TakesTheFirstListOfTheDeviceAndQuality) {
    const std::int32_t device = Rules::GraphicsStateCollectionUtils::GetGraphicsDeviceType();
    const int quality = Render::Quality::Level();
    // The first entry misses on the device and the second on the quality. The last two both match,
    // so order alone makes "b" win over "c".
    const std::vector<Rules::GraphicsStateCollectionConfig> configs = {
        {.GraphicsDeviceType = device + 1, .Quality = std::uint8_t(quality), .Reference = AssetReference("other")},
        {.GraphicsDeviceType = device, .Quality = std::uint8_t(quality + 1), .Reference = AssetReference("higher")},
        {.GraphicsDeviceType = device, .Quality = std::uint8_t(quality), .Reference = AssetReference("b")},
        {.GraphicsDeviceType = device, .Quality = std::uint8_t(quality), .Reference = AssetReference("c")}};
    Rules::GraphicsStateCollectionConfig found;
    ASSERT_TRUE(Rules::GraphicsStateCollectionUtils::TryGetConfig(std::span(configs), found));
    EXPECT_EQ(found.Reference.ToString(), "b");

    // The first two entries hold no match. found still carries "b" from the call above, so this
    // also shows that a failed search overwrites its output.
    EXPECT_FALSE(Rules::ShaderWarmupCollectionUtils::TryGetConfig(std::span(configs).first(2), found));
    EXPECT_EQ(found.Reference.ToString(), "") << "no match leaves an empty config";
    // Filled again, so that an empty result below cannot be a leftover of the previous call.
    found = configs[2];
    EXPECT_FALSE(Rules::ShaderWarmupCollectionUtils::TryGetConfig(std::nullopt, found));
    EXPECT_EQ(found.GraphicsDeviceType, 0) << "no list leaves an empty config";
}

TEST(CompatibilityActivatorUtilsTest, TheUpdateDialogSpeaksThePlayersLanguage) {
    EXPECT_EQ(CompatibilityActivatorUtils::GetMessage(Locale::EN).Header, "Update available");
    EXPECT_EQ(CompatibilityActivatorUtils::GetMessage(Locale::DE).Description,
              "Um fortzufahren, aktualisieren Sie bitte das Spiel");
    EXPECT_EQ(CompatibilityActivatorUtils::GetMessage(Locale::JPN).Button, "アップデート");
    EXPECT_EQ(CompatibilityActivatorUtils::GetMessage(Locale::VI).Header, "Cập nhật có sẵn");
    // A locale made from a bare number must still give the button a text.
    EXPECT_EQ(CompatibilityActivatorUtils::GetMessage(static_cast<Locale>(42)).Button, "Update");
}

class BuildSettingsTest : public testing::Test {
protected:
    // Set changes state that outlives the test, so default settings are put back here even when an
    // assertion has ended the test early.
    ~BuildSettingsTest() override { Core::BuildSettingsUtils::Set({}); }

    Path Write(std::string_view text) {
        // The path is the same on each call, so a test has one settings file at a time.
        const Path path = folder.Root() / "settings.json";
        File::Write(path, text);
        return path;
    }

    Testing::TemporaryDirectory folder;
};

TEST_F(BuildSettingsTest, ReadsWhatTheFileSetsAndKeepsTheRest) {
    // SignedBuild is absent from this text, so the check below sees its default.
    const auto settings = Core::BuildSettingsUtils::Read(
        Write(R"({"LocalPlay": false, "UrlForEurope": "http://127.0.0.1:5000", "Version": "0.2.7"})"));
    EXPECT_FALSE(settings.LocalPlay);
    EXPECT_EQ(settings.UrlForEurope, "http://127.0.0.1:5000");
    EXPECT_FALSE(settings.SignedBuild);

    // The version helpers take no settings as an argument, so Set has to come before them. "0.2.7"
    // then gives 7, the last part of the version.
    Core::BuildSettingsUtils::Set(settings);
    EXPECT_EQ(Core::ClientVersionUtils::GetBuildVersionInt(), 7);
    EXPECT_FALSE(Core::ClientVersionUtils::IsSignedBuild());
}

TEST_F(BuildSettingsTest, ABadFileIsOneLineThatNamesIt) {
    // ADD_FAILURE is reached when Read returns normally. An exception of another type is not
    // caught here and fails the test as well.
    const auto expectOneLine = [](const Path& path, std::string_view what) {
        try {
            Core::BuildSettingsUtils::Read(path);
            ADD_FAILURE() << what;
        } catch (const FormatException& error) {
            EXPECT_NE(error.Message().find(path.filename().string()), std::string::npos) << error.Message();
            EXPECT_EQ(error.Message().find('\n'), std::string::npos) << error.Message();
        }
    };
    // A misspelt key is refused rather than leaving its setting at the default.
    for (const std::string_view text : {R"({"LocalPlay": "yes"})", "{", "", R"({"Localplay": false})"}) {
        // In order: a value of the wrong type, JSON cut short, an empty file and a key in the
        // wrong case.
        expectOneLine(Write(text), text);
    }
    expectOneLine(folder.Root() / "missing.json", "a missing file");
    // This path exists but is a directory, so a check for existence alone would not catch it.
    File::CreateDirectories(folder.Root() / "folder.json");
    expectOneLine(folder.Root() / "folder.json", "a folder");
}

TEST_F(BuildSettingsTest, TheRouterSettingsOfTheEntrySceneComeFromTheBuildSettings) {
    Core::BuildSettings settings;
    settings.LocalPlay = false;
    // The ampersand and the quotes would break an XML attribute, so they must arrive as &amp; and
    // &quot;.
    settings.UrlForRu = "https://ru.example/?a=1&b=\"2\"";
    const std::string asset = Core::BuildSettingsUtils::ToRouterUrlAsset(settings);
    EXPECT_NE(asset.find(R"(storedUrlForRu="https://ru.example/?a=1&amp;b=&quot;2&quot;")"), std::string::npos);
    EXPECT_NE(asset.find(R"(embeddedServer="false")"), std::string::npos);
}

} // namespace
} // namespace Orvane::Client
