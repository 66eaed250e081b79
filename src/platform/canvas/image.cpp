/*
 * Turns a sprite or a bare texture into mesh geometry. The fit is settled in Whole, which picks
 * the area to cover and the part of the sprite to show; Shape adds border sizes only to a
 * stretched sprite that has a border, and BuildMesh draws the result.
 */
#include "platform/canvas/image.h"

namespace Orvane::Canvas {
namespace {

Rect ScaledAboutCenter(const Rect& rect, const Vector2& factor) {
    return Rect::FromCorners(rect.PointAt(0.5f - factor * 0.5f), rect.PointAt(0.5f + factor * 0.5f));
}

} // namespace

void Image::SetSprite(const Ref<Render::Sprite>& value) {
    const auto sizeOf = [](const Ref<Render::Sprite>& shown) { return shown ? shown->Size : Vector2(); };
    // Compared before the new sprite is stored, so that sprites of equal size can be swapped
    // without a new layout.
    if (sizeOf(value) != sizeOf(sprite)) {
        MarkLayoutDirty();
    }
    Set(sprite, value);
}

void Image::UseSpriteSize() {
    if (sprite) {
        GetRect().SetSize(sprite->Size);
    }
}

Patch Image::Whole() const {
    const Rect area = GetRect().LocalRect();
    if (!sprite) {
        return {area};
    }
    if (fit == ImageFit::Stretch || area.IsEmpty()) {
        return {area, sprite->Uv};
    }
    const Vector2 stretch = area.Size() / sprite->Size;
    // A 100 by 50 sprite in a 200 by 200 area has stretch (2, 4). Contain scales the area by (1,
    // 0.5); Cover keeps the area and shows the middle (0.5, 1) of the sprite.
    if (fit == ImageFit::Contain) {
        return {ScaledAboutCenter(area, Min(stretch.x, stretch.y) / stretch), sprite->Uv};
    }
    return {area, ScaledAboutCenter(sprite->Uv, stretch / Max(stretch.x, stretch.y))};
}

Patches Image::Shape() const {
    if (!sprite || fit != ImageFit::Stretch || sprite->Border == Vector4()) {
        return Patches(Whole());
    }
    const Vector2 uvPerUnit = sprite->Uv.Size() / sprite->Size;
    return {Whole(), sprite->Border * borderScale, sprite->Border * Vector4(uvPerUnit, uvPerUnit)};
}

SizeWish Image::Measure(LayoutAxis axis) {
    return sprite ? SizeWish{.Preferred = sprite->Size[axis]} : SizeWish();
}

void Image::BuildMesh(CanvasMesh& mesh) {
    mesh.SetTexture(sprite ? sprite->Texture : nullptr);
    AddPatches(mesh, Shape(), Whole().Area, {fill, amount, startAngle, arc}, {.Color = GetColor()});
}

void RawImage::BuildMesh(CanvasMesh& mesh) {
    if (texture) {
        mesh.SetTexture(texture);
        mesh.AddQuad(GetRect().LocalRect(), GetColor(), uv);
    }
}

} // namespace Orvane::Canvas
