#pragma once

#include "platform/base/math/rect.h"
#include "platform/render/texture.h"

namespace Orvane::Render {

// A rectangle of a texture, as an image shows it. Small sprites that are loaded share their textures, so that images
// can be drawn together: always go through Uv.
class Sprite final : public Asset {
public:
    // The whole texture, one pixel to a unit.
    explicit Sprite(Ref<Render::Texture> texture);

    std::string ToString() const override { return Name; }

    std::string Name;
    Ref<Render::Texture> Texture;
    Rect Uv{0, 0, 1, 1};
    Vector2 Size{};   // the natural size, in canvas units
    Vector4 Border{}; // what slicing does not stretch, in the same units: left, bottom, right, top
};

} // namespace Orvane::Render
