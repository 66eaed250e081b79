/*
 * Finds the face that can draw a character, by searching a font, its fallbacks and a list shared
 * by the whole process. The list starts with the system fonts, and Register appends to it, so
 * searching it backwards prefers the latest registration. Each font opens its files on first use
 * and keeps a handle for each weight.
 */
#include "platform/canvas/text/font.h"

#include <ranges>

#include "platform/base/process_state.h"
#include "platform/canvas/text/font_face.h"
#include "platform/content/catalog.h"

namespace Orvane::Canvas {
namespace {

// Since the list is searched from its end, the order of insertion is the reverse of the priority:
// the default font is pushed last and is tried first among these, then CJK, the symbols and
// mathematics.
struct FontLibrary {
    FontLibrary() {
        const std::filesystem::path trueType = "/usr/share/fonts/truetype/noto";
        const std::filesystem::path openType = "/usr/share/fonts/opentype/noto";
        Default = MakeRef<Font>(trueType / "NotoSans-Regular.ttf", trueType / "NotoSans-Bold.ttf");
        // Outlines of the emoji that players type into the chat, searched after every other font.
        AddIfInstalled("/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf");
        AddIfInstalled(trueType / "NotoSansMath-Regular.ttf");
        AddIfInstalled(trueType / "NotoSansSymbols2-Regular.ttf");
        AddIfInstalled(trueType / "NotoSansSymbols-Regular.ttf", trueType / "NotoSansSymbols-Bold.ttf");
        AddIfInstalled(openType / "NotoSansCJK-Regular.ttc", openType / "NotoSansCJK-Bold.ttc");
        Fonts.push_back(Default);
    }

    void AddIfInstalled(const std::filesystem::path& regular, const std::filesystem::path& bold = {}) {
        // A system without this file simply has a shorter search list.
        if (std::filesystem::exists(regular)) {
            Fonts.push_back(MakeRef<Font>(regular, bold));
        }
    }

    Ref<Font> Default;
    std::vector<Ref<Font>> Fonts; // searched from the last
};

// Absolute paths bypass the catalog; other names must be found in it.
std::filesystem::path Locate(const std::filesystem::path& file) {
    return file.is_absolute()
               ? file
               : Catalog::Get().Require(AssetReference::Parse(file.string()), file.extension().string()).PathOnDisk;
}

} // namespace

const Font& Font::Default() {
    return *ProcessState::Get<FontLibrary>().Default;
}

void Font::Register(const Ref<Font>& font) {
    auto& fonts = ProcessState::Get<FontLibrary>().Fonts;
    // Registering a font again moves it to the front of the search instead of listing it twice.
    std::erase(fonts, font);
    fonts.push_back(font);
}

FontFace& Font::FaceFor(char32_t character, bool isBold) const {
    FontFace* face = FaceWith(character, isBold);
    return face ? *face : OwnFace(isBold);
}

FontFace* Font::FaceWith(char32_t character, bool isBold) const {
    if (FontFace* face = OwnFaceWith(character, isBold)) {
        return face;
    }
    // Only the fallback's own face is asked, not its fallbacks, so two fonts that name each other
    // cannot recurse forever.
    for (const Handle<Font>& fallback : Fallbacks) {
        if (FontFace* face = fallback ? fallback->OwnFaceWith(character, isBold) : nullptr) {
            return face;
        }
    }
    for (const Ref<Font>& font : ProcessState::Get<FontLibrary>().Fonts | std::views::reverse) {
        if (FontFace* face = font->OwnFaceWith(character, isBold)) {
            return face;
        }
    }
    return nullptr;
}

FontFace& Font::OwnFace(bool isBold) const {
    Handle<FontFace>& face = faces[isBold];
    if (!face) {
        // Without a bold file both weights give the same path and index, for which FontFace::Open
        // returns one shared face.
        face = &FontFace::Open(Locate(isBold && !bold.empty() ? bold : regular), faceIndex);
    }
    return *face;
}

FontFace* Font::OwnFaceWith(char32_t character, bool isBold) const {
    FontFace& face = OwnFace(isBold);
    return face.Covers(character) ? &face : nullptr;
}

} // namespace Orvane::Canvas
