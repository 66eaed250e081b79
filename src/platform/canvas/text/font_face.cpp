/*
 * Opens font files with FreeType for outlines and HarfBuzz for shaping, and keeps one face for
 * each pair of path and index. Shape turns a run of characters into glyphs measured in ems, and
 * Rasterize turns one glyph into a distance field. Each face reuses one HarfBuzz buffer and one
 * FreeType glyph slot, so calls on the same face must not overlap.
 */
#include "platform/canvas/text/font_face.h"

#include <algorithm>
#include <map>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb.h>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane::Canvas {
namespace {

// Makes a C release function part of the deleter's type, so an owning pointer needs no stored
// function pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The library is declared before the faces because members are destroyed in reverse: each FreeType
// face has to be closed while its library still exists.
struct OpenFaces {
    OpenFaces() {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw InvalidOperationException("The font rasteriser could not start");
        }
        Library.reset(created);
        // The "bsdf" module makes distance fields from bitmaps, which is the path Rasterize takes.
        // Its spread must match the constant that users of the field rely on.
        FT_Property_Set(created, "bsdf", "spread", &GlyphField::Spread);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<FontFace>> Faces;
};

} // namespace

struct FontFace::Native {
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
};

FontFace::FontFace(std::unique_ptr<Native> native) : native(std::move(native)) {}
// Defined here because destroying the unique_ptr needs the complete Native type, which the header
// only declares.
FontFace::~FontFace() = default;

FontFace& FontFace::Open(const std::filesystem::path& file, int index) {
    auto& open = ProcessState::Get<OpenFaces>();
    // This inserts an empty entry on the first request. If opening throws, the entry stays empty
    // and the next call tries again.
    auto& face = open.Faces[{file, index}];
    if (face) {
        return *face;
    }

    FT_Face outlines = nullptr;
    if (FT_New_Face(open.Library.get(), file.c_str(), index, &outlines) != 0) {
        throw IOException("Cannot read face {0} of the font {1}", index, file.string());
    }
    auto native = std::make_unique<Native>();
    // Ownership is taken before the check below, so a font without outlines is closed when that
    // check throws.
    native->Outlines.reset(outlines);
    if (!FT_IS_SCALABLE(outlines)) {
        throw IOException("The font {0} has no outlines", file.string());
    }
    // A width of 0 means the same as the height. Every glyph is rendered at this one size.
    FT_Set_Pixel_Sizes(outlines, 0, GlyphField::PixelsPerEm);

    // HarfBuzz objects are reference counted: the font keeps the face and the face keeps the
    // bytes, so both local owners may let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), static_cast<unsigned>(index)));
    native->Shaper.reset(hb_font_create(tables.get()));

    face.reset(new FontFace(std::move(native)));
    return *face;
}

bool FontFace::Covers(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(native->Shaper.get(), character, &glyph);
}

void FontFace::Shape(std::span<const char32_t> text, int first, int count, std::vector<ShapedGlyph>& glyphs) {
    // Ligatures would show two letters at once in a text that is being revealed, and leave no place for a caret.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};

    hb_buffer_t* buffer = native->Buffer.get();
    // Clearing also resets direction, script and language, so they have to be set again for each
    // run.
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with a range inside it, so clusters are indices into the whole
    // text: a run that starts at 3 reports 3 for its first character, not 0.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), count);
    // Guessing fills in only what is unset, so the direction must be fixed before it.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(native->Shaper.get(), buffer, &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The HarfBuzz font keeps its default scale of font units. With 2048 units per em, an advance
    // of 1024 becomes 0.5.
    const float emsPerUnit = 1.0f / static_cast<float>(native->Outlines->units_per_EM);
    for (unsigned at = 0; at < length; ++at) {
        glyphs.push_back({.Face = this,
                          .Index = infos[at].codepoint,
                          .Character = static_cast<int>(infos[at].cluster),
                          .Offset = Vector2(positions[at].x_offset, positions[at].y_offset) * emsPerUnit,
                          .Advance = static_cast<float>(positions[at].x_advance) * emsPerUnit});
    }
}

GlyphField FontFace::Rasterize(std::uint32_t glyph) {
    // Deriving the field from a rendered bitmap is many times faster than from the outline, and survives contours
    // that overlap.
    FT_Face face = native->Outlines.get();
    // A reference to the slot's bitmap, so after the second rendering it describes the distance
    // field rather than the first picture.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The order matters: the glyph is first rendered as an ordinary bitmap, a blank one such as a
    // space leaves here, and the rest is converted to a field.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 || bitmap.rows == 0 ||
        bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }

    GlyphField field;
    field.Size = {bitmap.width, bitmap.rows};
    // FreeType gives the top edge above the baseline. With a top of 30 and 40 rows, the lower edge
    // is at -10.
    field.Corner = {face->glyph->bitmap_left, face->glyph->bitmap_top - field.Size.y};
    field.Pixels.reserve(std::size_t{bitmap.width} * bitmap.rows);
    // FreeType stores the top row first here, so reading from the last row gives the bottom-up
    // order. The pitch steps between rows, and only the width is copied.
    for (int row = field.Size.y - 1; row >= 0; --row) {
        const std::uint8_t* source = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        field.Pixels.insert(field.Pixels.end(), source, source + bitmap.width);
    }
    return field;
}

} // namespace Orvane::Canvas
