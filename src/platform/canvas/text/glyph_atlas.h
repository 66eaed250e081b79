#pragma once

#include <map>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/object.h"

namespace Orvane::Render {
class Texture;
}

namespace Orvane::Canvas {

class FontFace;
struct GlyphField;

struct GlyphPicture {
    Ref<Render::Texture> Page; // none for a glyph without ink
    Rect Uv;
    Rect Box; // in ems, from the pen
};

// The distance fields of the glyphs that have been drawn. One field serves every size, outline and shadow.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    static const GlyphPicture& Get(FontFace& face, std::uint32_t glyph);

private:
    GlyphPicture Add(const GlyphField& field);
    Vector2Int Reserve(const Vector2Int& size);

    std::map<std::pair<const FontFace*, std::uint32_t>, GlyphPicture> pictures;
    // The page that is being filled, in rows from the bottom.
    Ref<Render::Texture> page;
    Vector2Int cursor{};
    int rowHeight = 0;
};

} // namespace Orvane::Canvas
