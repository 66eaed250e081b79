#pragma once

#include "platform/canvas/drawing/patches.h"
#include "platform/canvas/element.h"

namespace Orvane::Render {
class Texture;
}

namespace Orvane::Canvas {

// Cuts what lies below its object, and the pointers that would hit it, to its rectangle.
class Mask : public Element {
public:
    Rect Area() const { return padding.Shrink(GetRect().LocalRect()); }

    virtual Patches Shape() const { return Patches({Area()}); }
    virtual Render::Texture* ShapeTexture() const { return nullptr; }
    virtual bool HidesOwnGraphics() const { return false; }

    void OnFieldsWritten() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void TakeRole(Roles& roles) override { roles.Mask = this; }

    Insets padding;

    ORVANE_FIELDS(padding)
};

// Cuts to the alpha of the image on its object, with soft edges. Of several inside one another, only the innermost
// cuts by its picture; the others cut by their rectangles.
class ImageMask final : public Mask {
public:
    Patches Shape() const override;
    Render::Texture* ShapeTexture() const override;
    bool HidesOwnGraphics() const override { return !showsImage; }

private:
    bool showsImage = false;

    ORVANE_FIELDS(showsImage)
};

} // namespace Orvane::Canvas
