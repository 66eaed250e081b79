/*
 * Exercises the font loader on three small fonts in the content catalog: loading a language links
 * its fonts as fallbacks, a language without fonts of its own falls back on the first row, and
 * material names become numeric keys. The fixture registers the render and canvas types and adds
 * the catalog files before a test body runs, since the fonts are loaded by path. The tests fetch
 * the same paths after the loader has run and so see the links it made.
 */
#include <gtest/gtest.h>

#include "client/localization/font_loader.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/canvas/text/font.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/render/material.h"
#include "platform/render/module.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Client::Localization {
namespace {

using Configuration::Locale;

struct FontLoaderTest : Testing::SceneTest {
    FontLoaderTest() {
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        for (const char* name : {"latin", "kana", "hangul"}) {
            // The three files hold the same markup, so the tests tell the fonts apart by object
            // identity.
            Catalog::Get().AddFile(std::string("fonts/") + name + ".asset",
                                   "<Font regular='noto/NotoSans-Regular.ttf'/>");
        }
    }

    static Ref<Canvas::Font> FontAt(const char* path) { return Content::Load<Canvas::Font>(path); }
};

TEST_F(FontLoaderTest, ChainsTheFontsOfTheLanguageAsFallbacksOfEachOther) {
    const auto loader = MakeRef<FontLoader>(std::vector<LocaleToFonts>{
        {.Locale = Locale::EN, .Fonts = {AssetReference("fonts/latin")}},
        {.Locale = Locale::JPN,
         .Fonts = {AssetReference("fonts/latin"), AssetReference("fonts/kana"), AssetReference("fonts/hangul")}}});
    Await(loader->LoadFonts(Locale::JPN));
    const auto latin = FontAt("fonts/latin");
    const auto kana = FontAt("fonts/kana");
    const auto hangul = FontAt("fonts/hangul");
    // A font's fallbacks are the rest of the row in its order, without the font itself.
    ASSERT_EQ(latin->Fallbacks.size(), 2u);
    EXPECT_EQ(latin->Fallbacks[0].Get(), kana.Get());
    EXPECT_EQ(latin->Fallbacks[1].Get(), hangul.Get());
    ASSERT_EQ(kana->Fallbacks.size(), 2u);
    EXPECT_EQ(kana->Fallbacks[0].Get(), latin.Get());
    EXPECT_EQ(kana->Fallbacks[1].Get(), hangul.Get());

    // Latin stands alone in the English row, so both links from the Japanese load must go, on the
    // object already held.
    Await(loader->LoadFonts(Locale::EN));
    EXPECT_TRUE(latin->Fallbacks.empty());
}

TEST_F(FontLoaderTest, ALanguageWithoutARowTakesTheFirst) {
    const FontLoader loader({{.Locale = Locale::EN, .Fonts = {AssetReference("fonts/latin")}},
                             {.Locale = Locale::JPN, .Fonts = {AssetReference("fonts/kana")}}});
    EXPECT_EQ(loader.GetFontReferencesByLocale(Locale::VI).Locale, Locale::EN);
    EXPECT_EQ(loader.GetFontReferencesByLocale(Locale::JPN).Locale, Locale::JPN);
    // An empty table has no first row to fall back on.
    EXPECT_THROW(FontLoader({}).GetFontReferencesByLocale(Locale::EN), InvalidOperationException);
}

TEST_F(FontLoaderTest, HashesMaterialNamesAsTheTextEngineDoesAndKeepsTheFirst) {
    // Multiply by 33, then XOR the unit: 97, then 3201 ^ 98 = 3299, then 108867 ^ 99 = 108832.
    EXPECT_EQ(FontLoader::GetHash("abc"), 108832);
    EXPECT_EQ(FontLoader::GetHash(""), 0);
    // Over UTF-16 units: "é" is one, a character beyond the first plane a surrogate pair.
    EXPECT_EQ(FontLoader::GetHash("é"), 0xE9);
    EXPECT_EQ(FontLoader::GetHash("\U0001F600"), static_cast<std::int32_t>((0xD83Du * 33u) ^ 0xDE00u));
    const auto first = MakeRef<Render::Material>("Orvane/Unlit");
    const auto second = MakeRef<Render::Material>("Orvane/Unlit");
    EXPECT_TRUE(FontMaterials::TryAdd(FontLoader::GetHash("Outline"), first));
    EXPECT_FALSE(FontMaterials::TryAdd(FontLoader::GetHash("Outline"), second));
    EXPECT_EQ(FontMaterials::Find(FontLoader::GetHash("Outline")), first);
}

} // namespace
} // namespace Orvane::Client::Localization
