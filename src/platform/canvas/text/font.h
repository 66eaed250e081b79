#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/types/fields.h"
#include "platform/content/asset.h"

namespace Orvane::Canvas {

class FontFace;

// A typeface in two weights. A character that it lacks is looked for in its fallbacks, then in the registered fonts,
// the latest first, and at last in the fonts of the system, which cover every language of the game.
class Font final : public Asset {
public:
    Font() = default;
    // A file is one of the content, or has an absolute path; it is opened when a text first needs it. Without a bold
    // file, bold text is set in the regular one.
    explicit Font(std::string regular, std::string bold = {}) : regular(std::move(regular)), bold(std::move(bold)) {}

    // What a text without a font of its own is set in.
    static const Font& Default();
    // Keeps the font for the rest of the process and puts it first among the registered ones.
    static void Register(const Ref<Font>& font);

    // When no font has the character, this one's face, which draws it as an empty box.
    FontFace& FaceFor(char32_t character, bool isBold) const;
    // The same search, with none when no font has the character.
    FontFace* FaceWith(char32_t character, bool isBold) const;

    // Fonts may name each other here. It is read when a text is shaped.
    std::vector<Handle<Font>> Fallbacks;

private:
    FontFace& OwnFace(bool isBold) const;
    FontFace* OwnFaceWith(char32_t character, bool isBold) const;

    std::string regular;
    std::string bold;
    int faceIndex = 0; // in a file that holds several

    mutable std::array<Handle<FontFace>, 2> faces;

    ORVANE_FIELDS(regular, bold, faceIndex)
};

} // namespace Orvane::Canvas
