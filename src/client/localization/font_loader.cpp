/*
 * Loads the fonts and then the materials of a locale. Each loaded font is collected and registered
 * by a callback, and once all have arrived they are linked as fallbacks of one another. Materials
 * go into a table kept in the process state, keyed by the hash of their names. The references of
 * the last load are kept so that the next one can release them.
 */
#include "client/localization/font_loader.h"

#include "core/content/content_extensions.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/base/text/unicode.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/text/font.h"
#include "platform/render/material.h"

namespace Orvane::Client::Localization {
namespace {

using Core::ContentExtensions::LoadAssetsSafeAsync;
using Core::ContentExtensions::ReleaseSafe;

struct MaterialTable {
    OrderedMap<std::int32_t, Ref<Render::Material>> ByHash;
};

void Release(const std::vector<AssetReference>& references) {
    for (const AssetReference& reference : references) {
        // Rows may hold references without a valid key; these are skipped.
        if (Core::ContentExtensions::IsKeyValid(reference)) {
            ReleaseSafe(reference);
        }
    }
}

} // namespace

bool FontMaterials::TryAdd(std::int32_t hash, const Ref<Render::Material>& material) {
    return ProcessState::Get<MaterialTable>().ByHash.TryAdd(hash, material);
}

Ref<Render::Material> FontMaterials::Find(std::int32_t hash) {
    return ProcessState::Get<MaterialTable>().ByHash.GetOrDefault(hash);
}

FontLoader::FontLoader(std::vector<LocaleToFonts> fontsList) : fontsList(std::move(fontsList)) {}

const LocaleToFonts& FontLoader::GetFontReferencesByLocale(Configuration::Locale locale) const {
    if (fontsList.empty()) {
        throw InvalidOperationException("There are no fonts for {0}", EnumToString(locale));
    }
    for (const LocaleToFonts& row : fontsList) {
        if (row.Locale == locale) {
            return row;
        }
    }
    // A locale without a row gets the first one, so the order of the list matters.
    return fontsList.front();
}

Task<> FontLoader::LoadFonts(Configuration::Locale locale) {
    // A copy, so the row stays intact in the coroutine's own frame while the loads are awaited.
    const LocaleToFonts row = GetFontReferencesByLocale(locale);
    co_await LoadAssetsSafeAsync<Canvas::Font>(row.Fonts, {this, &FontLoader::OnFontLoaded});
    // Linking has to wait for the whole set, because each font needs all the others. The list is
    // then cleared so that the next locale does not link to these fonts.
    RegisterFallback(loadedFonts);
    loadedFonts.clear();
    // The exchange stores the new references and hands back the old ones, which are released only
    // now that the new fonts are registered. On the first load the old list is empty.
    Release(std::exchange(fontLoadOperation, row.Fonts));

    const Task<> materials = LoadAssetsSafeAsync<Render::Material>(row.FontMaterials, &FontLoader::OnMaterialLoad);
    // Unlike the fonts, the previous materials are released before the new ones have been awaited.
    Release(std::exchange(materialLoadOperation, row.FontMaterials));
    co_await materials;
}

void FontLoader::OnFontLoaded(const Ref<Canvas::Font>& font) {
    loadedFonts.push_back(font);
    Canvas::Font::Register(font);
}

void FontLoader::OnMaterialLoad(const Ref<Render::Material>& material) {
    FontMaterials::TryAdd(GetHash(material->Name), material);
}

void FontLoader::RegisterFallback(const std::vector<Ref<Canvas::Font>>& fonts) {
    for (const Ref<Canvas::Font>& font : fonts) {
        // Links from an earlier call are dropped first, so repeated calls do not pile up
        // duplicates. For fonts A, B and C, B ends with A, C; a single font ends with none.
        font->Fallbacks.clear();
        for (const Ref<Canvas::Font>& other : fonts) {
            if (other != font) {
                font->Fallbacks.emplace_back(other);
            }
        }
    }
}

std::int32_t FontLoader::GetHash(std::string_view text) {
    std::uint32_t value = 0;
    for (const char16_t unit : ToUtf16(text)) {
        // Unsigned, so that overflow wraps instead of being undefined. For "AB": 0 * 33 ^ 65 = 65,
        // then 65 * 33 ^ 66 = 2145 ^ 66 = 2083. An empty name gives 0.
        value = (value * 33) ^ unit;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace Orvane::Client::Localization
