/*
 * Checks how interface texts are looked up by language, from loading whole packages down to a
 * single entry. A text missing in one language falls back to English, and one without English
 * comes out empty. Exceptions are expected for an id given twice and for the display name of an
 * unknown locale. The last test joins two sets of texts in one container.
 */
#include <gmock/gmock.h>

#include "configuration/localization/localization_loader.h"
#include "configuration/localization/localized_strings.h"
#include "configuration/localization/module.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/data_entry.h"
#include "platform/base/types/registry.h"
#include "support/configuration/memory_loader.h"
#include "support/configuration/texts.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Configuration {
namespace {

TEST(Localization, EnglishStandsInForWhatIsNotTranslated) {
    TypeRegistry::AddModule("orvane.configuration.localization", &RegisterLocalizationTypes);
    const auto packages = MakeRef<Testing::MemoryLoader>();
    const auto add = [&](int id, std::string_view json) {
        packages->Packages["localization"].push_back(
            Testing::MakeConfig(id, "ui_localization", "UILocalizedString", json));
    };
    add(0, R"({"En": "Nothing"})");
    add(1, R"({"En": "Sword", "De": "Schwert"})");
    add(2, R"({"En": "Axe", "De": ""})");
    add(3, R"({"En": null, "De": "Bogen"})");
    const auto loader = MakeRef<LocalizationLoader>(packages, MakeRef<ConfigSerializer>(JsonOptions()));
    // Loads afresh on each call, so entries added to the packages since the last one are seen.
    const auto textsIn = [&](Locale locale) {
        const Ref<ILocalizationProvider> provider = loader->LoadAsync(locale).Result();
        std::vector<std::string> texts;
        for (int id = 0; id <= 4; ++id) {
            texts.push_back(provider->GetLocalizedString(Core::UILocalizationId(id)));
        }
        return texts;
    };
    // Id 0 is empty although it has an English text, so 0 stands for no text at all. The empty
    // German text of Axe falls back to English, while Bogen has a null English text and so shows
    // only in German. The unknown id 4 gives an empty text.
    EXPECT_THAT(textsIn(Locale::DE), testing::ElementsAre("", "Schwert", "Axe", "Bogen", ""));
    EXPECT_THAT(textsIn(Locale::EN), testing::ElementsAre("", "Sword", "Axe", "", ""));

    // A second entry for id 1 makes the whole load throw, even with no text in it.
    add(1, "{}");
    EXPECT_THROW(textsIn(Locale::EN), ArgumentException);
}

TEST(Localization, AGivenUpLoadGivesEmptyTexts) {
    TypeRegistry::AddModule("orvane.configuration.localization", &RegisterLocalizationTypes);
    const auto packages = MakeRef<Testing::MemoryLoader>();
    packages->Packages["localization"].push_back(
        Testing::MakeConfig(1, "ui_localization", "UILocalizedString", R"({"En": "Sword"})"));
    const auto loader = MakeRef<LocalizationLoader>(packages, MakeRef<ConfigSerializer>(JsonOptions()));
    CancellationTokenSource cancelled;
    // The token is cancelled before the load begins; the result is still a provider, not an
    // exception, but it finds no text.
    cancelled.Cancel();
    EXPECT_EQ(loader->LoadAsync(Locale::EN, cancelled.Token()).Result()->GetLocalizedString(Core::UILocalizationId(1)),
              "");
}

TEST(Localization, ANumberThatIsNoLocale) {
    UILocalizedString text{.En = "Sword"};
    text.SetValue(Locale::VI, "Kiếm");
    // A value for an unknown locale is dropped: En still holds Sword, which is also what reading
    // the unknown locale falls back to.
    text.SetValue(Locale{11}, "lost");
    EXPECT_EQ(text.Vi, "Kiếm");
    EXPECT_EQ(text.GetValue(Locale{11}), "Sword");
    EXPECT_EQ(GetDisplayName(Locale::VI), "Tiếng Việt");
    EXPECT_EQ(GetDisplayName(Locale::KOR), "한국어");
    EXPECT_THROW(GetDisplayName(Locale{11}), ArgumentException);
}

struct TestTexts : Testing::ContainerTest {};

// A fixture gives its texts and a test adds its own: the group keeps one provider, with the later text of an id.
TEST_F(TestTexts, ASecondSetJoinsTheFirst) {
    const auto id = [](int number) { return Core::UILocalizationId(number); };
    Testing::DefineTexts(*group, {{id(1), "Sword"}, {id(2), "Axe"}});
    const auto provider = Testing::DefineTexts(*group, {{id(2), "Hatchet"}, {id(3), "Bow"}});
    EXPECT_EQ(group->Cast<LocalizationProvider>(), provider);
    // The entry is looked up by the interface, to see that the second call did not add another
    // value beside the first.
    EXPECT_EQ(group->FindEntry(TypeOf<ILocalizationProvider>())->Values().size(), 1);
    EXPECT_EQ(provider->GetLocalizedString(id(1)), "Sword");
    EXPECT_EQ(provider->GetLocalizedString(id(2)), "Hatchet");
    EXPECT_EQ(provider->GetLocalizedString(id(3)), "Bow");
}

} // namespace
} // namespace Orvane::Configuration
