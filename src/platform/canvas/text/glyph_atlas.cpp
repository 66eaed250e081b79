/*
 * Packs glyph distance fields into texture pages and remembers where each one lies. Get looks a
 * glyph up by face and index and rasterizes it on a miss; Add copies the field into space from
 * Reserve, which fills rows from left to right and starts a new page when one is full.
 */
#include "platform/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/canvas/text/font_face.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {

static_assert(GlyphAtlas::PageSize / (2 * GlyphField::Spread) == 64, "The canvas shader is written for this ratio");

const GlyphPicture& GlyphAtlas::Get(FontFace& face, std::uint32_t glyph) {
    auto& atlas = ProcessState::Get<GlyphAtlas>();
    // References into a std::map survive later insertions, so a returned picture stays valid as
    // the atlas grows. Empty pictures are stored too, so a space is not rasterized again.
    const auto [entry, isNew] = atlas.pictures.try_emplace({&face, glyph});
    if (isNew) {
        entry->second = atlas.Add(face.Rasterize(glyph));
    }
    return entry->second;
}

GlyphPicture GlyphAtlas::Add(const GlyphField& field) {
    // The limit excludes PageSize itself because a pixel is added below: 1023 + 1 still fits a
    // page of 1024.
    if (field.Pixels.empty() || Max(field.Size.x, field.Size.y) >= PageSize) {
        return {};
    }
    // The extra column and row keep neighbouring glyphs apart when the texture is filtered.
    const Vector2Int corner = Reserve(field.Size + 1);
    Render::Bitmap& pixels = page->Edit();
    for (int row = 0; row < field.Size.y; ++row) {
        std::copy_n(field.Pixels.begin() + row * field.Size.x, field.Size.x,
                    pixels.Row(corner.y + row).begin() + corner.x);
    }

    const auto rect = [&](const Vector2Int& origin, float unit) {
        return Rect::FromCorners(Vector2(origin) / unit, Vector2(origin + field.Size) / unit);
    };
    return {page, rect(corner, PageSize), rect(field.Corner, GlyphField::PixelsPerEm)};
}

Vector2Int GlyphAtlas::Reserve(const Vector2Int& size) {
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    // Earlier pages live on through the pictures that refer to them; only the filling moves to the
    // new page.
    if (!page || cursor.y + size.y > PageSize) {
        page = MakeRef<Render::Texture>(Render::Bitmap(PageSize, PageSize, Render::PixelFormat::Alpha));
        page->Name = "Glyphs";
        cursor = {};
        rowHeight = 0;
    }
    const Vector2Int corner = cursor;
    cursor.x += size.x;
    rowHeight = Max(rowHeight, size.y);
    return corner;
}

} // namespace Orvane::Canvas
