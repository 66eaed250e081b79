/*
 * Reports a change of drawing role when a mask is switched on or off or its fields are written. An
 * image mask looks up the first Image among its object's graphics at each call, so it keeps no
 * pointer to it.
 */
#include "platform/canvas/mask.h"

#include "platform/canvas/image.h"

namespace Orvane::Canvas {
namespace {

const Image* ImageOn(const RectTransform& rect) {
    for (const Handle<Graphic>& graphic : rect.GetRoles().Graphics) {
        if (const auto* image = dynamic_cast<const Image*>(graphic.Get())) {
            return image;
        }
    }
    return nullptr;
}

} // namespace

void Mask::OnFieldsWritten() {
    NoteDrawingRoleChange();
    Element::OnFieldsWritten();
}

void Mask::OnEnabled() {
    NoteDrawingRoleChange();
    Element::OnEnabled();
}

void Mask::OnDisabled() {
    NoteDrawingRoleChange();
    Element::OnDisabled();
}

// Without an image the mask cuts by its padded rectangle.
Patches ImageMask::Shape() const {
    const Image* image = ImageOn(GetRect());
    return image ? image->Shape() : Mask::Shape();
}

Render::Texture* ImageMask::ShapeTexture() const {
    const Image* image = ImageOn(GetRect());
    return image && image->GetSprite() ? image->GetSprite()->Texture.Get() : nullptr;
}

} // namespace Orvane::Canvas
