#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "configuration/localization/locale.h"
#include "core/container/data.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "platform/render/declarations.h"

namespace Orvane::Client::Localization {

// The fonts and font materials that the texts of one language need.
struct LocaleToFonts {
    Configuration::Locale Locale = Configuration::Locale::EN;
    std::vector<AssetReference> Fonts;
    std::vector<AssetReference> FontMaterials;

    ORVANE_FIELDS(Locale, Fonts, FontMaterials)
};

// Loads the fonts of a language, registers them with the text engine and makes each a fallback of the others. The
// fonts of the previous language stay loaded until those of the next one are.
class FontLoader final : public Data {
public:
    // The first row serves the languages that have none of their own.
    explicit FontLoader(std::vector<LocaleToFonts> fontsList);

    Task<> LoadFonts(Configuration::Locale locale);

    // Throws InvalidOperationException for an empty list.
    const LocaleToFonts& GetFontReferencesByLocale(Configuration::Locale locale) const;
    // Each font falls back to every other, in the order of the list.
    static void RegisterFallback(const std::vector<Ref<Canvas::Font>>& fonts);
    // The hash under which the text engine looks a material up, over the UTF-16 units of its name.
    static std::int32_t GetHash(std::string_view text);

private:
    void OnFontLoaded(const Ref<Canvas::Font>& font);
    static void OnMaterialLoad(const Ref<Render::Material>& material);

    std::vector<LocaleToFonts> fontsList;
    std::vector<Ref<Canvas::Font>> loadedFonts;
    // What the last loads hold, released once the next ones are done.
    std::vector<AssetReference> fontLoadOperation;
    std::vector<AssetReference> materialLoadOperation;
};

// The font materials of the text engine by the hash of their names; the first one under a hash stays.
namespace FontMaterials {

bool TryAdd(std::int32_t hash, const Ref<Render::Material>& material);
Ref<Render::Material> Find(std::int32_t hash);

} // namespace FontMaterials
} // namespace Orvane::Client::Localization
