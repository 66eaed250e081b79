#pragma once

#include <limits>
#include <span>

#include "platform/base/math/color.h"
#include "platform/base/object.h"

namespace Orvane::Render {
class Sprite;
}

namespace Orvane::Canvas {

class CanvasMesh;
class ShapedText;
class TextLayout;

// Lengths are in ems. An outline or a shadow is drawn when its colour is not transparent.
struct TextLook {
    Orvane::Color Color = Colors::White;
    Orvane::Color Outline;
    float OutlineWidth = 0;
    Orvane::Color Shadow;
    Vector2 ShadowOffset{};
    bool IsStruck = false;
    int Page = 0;
    int VisibleCharacters = std::numeric_limits<int>::max();
    std::span<const Ref<Render::Sprite>> Sprites; // found by their names; a name that is not here leaves a gap
};

// Adds all shadows, then all outlines, then the letters, so that no outline covers a neighbouring letter.
void AddText(CanvasMesh& mesh, const ShapedText& text, const TextLayout& layout, const TextLook& look);

} // namespace Orvane::Canvas
