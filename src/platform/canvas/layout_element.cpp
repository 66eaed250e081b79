/*
 * Stores the sizes set for an object and marks the layout dirty only when one really changes; the
 * fitter picks its size from what the content asks for.
 */
#include "platform/canvas/layout_element.h"

#include "platform/canvas/layout.h"

namespace Orvane::Canvas {

void LayoutElement::SetIgnored(bool value) {
    if (Change(ignored, value)) {
        MarkLayoutDirty();
    }
}

void LayoutElement::Set(float& field, float value) {
    if (Change(field, value)) {
        MarkLayoutDirty();
    }
}

SizeWish LayoutElement::Measure(LayoutAxis axis) {
    return axis == Horizontal ? SizeWish{minWidth, width, flexWidth} : SizeWish{minHeight, height, flexHeight};
}

void SizeFitter::SetMode(LayoutAxis axis, FitMode mode) {
    if (Change(axis == Horizontal ? fitWidth : fitHeight, mode)) {
        MarkLayoutDirty();
    }
}

float SizeFitter::FittedSize(LayoutAxis axis) {
    // ContentWish, not Wish: the latter asks the fitter for this very size and would recurse
    // without end.
    const SizeWish wish = Layout::ContentWish(GetRect(), axis);
    return Mode(axis) == FitMode::Min ? wish.Min : wish.Preferred;
}

} // namespace Orvane::Canvas
