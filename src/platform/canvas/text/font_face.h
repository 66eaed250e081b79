#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane::Canvas {

class FontFace;

// A glyph as shaping placed it. Lengths are in ems.
struct ShapedGlyph {
    FontFace* Face = nullptr;
    std::uint32_t Index = 0;
    int Character = 0; // the first of the characters it stands for
    Vector2 Offset{};
    float Advance = 0;
};

// The distance field of a glyph: 128 on its edge, more inside. Rows run from the bottom up.
struct GlyphField {
    static constexpr int PixelsPerEm = 48;
    // How many pixels from the edge the values reach 0 and 255.
    static constexpr int Spread = 8;

    Vector2Int Corner{}; // the lower left one, from the pen
    Vector2Int Size{};
    std::vector<std::uint8_t> Pixels;
};

// One face of one font file. It stays open until the process is reset.
class FontFace final : public virtual Object {
public:
    // Throws IOException for a file that is missing or is no font.
    static FontFace& Open(const std::filesystem::path& file, int index = 0);
    ~FontFace() override;

    bool Covers(char32_t character) const;

    // Appends the glyphs of text[first, first + count); the rest of the text is their context.
    void Shape(std::span<const char32_t> text, int first, int count, std::vector<ShapedGlyph>& glyphs);

    // Empty for a glyph without ink.
    GlyphField Rasterize(std::uint32_t glyph);

private:
    struct Native;

    explicit FontFace(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

} // namespace Orvane::Canvas
