#pragma once

#include "platform/canvas/drawing/patches.h"
#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"

namespace Orvane::Canvas {

// How a picture meets a rectangle of another shape.
enum class ImageFit {
    Stretch, // the border of a sprite that has one keeps its size
    Contain, // all of it shows
    Cover,   // it fills the rectangle, and the rest is cut off
};
ORVANE_ENUM(ImageFit, Stretch, Contain, Cover)

// A sprite, or without one a plain rectangle, in a colour.
class Image : public Graphic {
public:
    const Ref<Render::Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Render::Sprite>& value);
    void SetFit(ImageFit value) { Set(fit, value); }
    // Gives the rectangle the natural size of the sprite.
    void UseSpriteSize();

    void SetFillMode(FillMode value) { Set(fill, value); }
    float FillAmount() const { return amount; }
    void SetFillAmount(float value) { Set(amount, Clamp01(value)); }

    // Where the sprite lies when all of it is uncovered.
    Patches Shape() const;

    SizeWish Measure(LayoutAxis axis) override;
    // A background does not decide the size of the text or the group in front of it.
    int LayoutPriority() const override { return -1; }

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Patch Whole() const;

    Ref<Render::Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    float borderScale = 1;
    FillMode fill = FillMode::None;
    float amount = 1;
    float startAngle = 0;
    float arc = 360;

    ORVANE_FIELDS(sprite, fit, borderScale, fill, amount, startAngle, arc)
    ORVANE_METHODS(SetFillAmount)
};

// A part of a texture, such as what a camera has drawn. Without a texture it shows nothing.
class RawImage : public Graphic {
public:
    const Ref<Render::Texture>& GetTexture() const { return texture; }
    void SetTexture(const Ref<Render::Texture>& value) { Set(texture, value); }
    const Rect& Uv() const { return uv; }
    void SetUv(const Rect& value) { Set(uv, value); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Ref<Render::Texture> texture;
    Rect uv = FullUv;

    ORVANE_FIELDS(texture, uv)
};

} // namespace Orvane::Canvas
