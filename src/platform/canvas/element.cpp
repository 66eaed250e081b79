/*
 * Passes layout changes of a typed, living element on to the layout of its rectangle, and counts
 * drawing-role changes in one number that only grows.
 */
#include "platform/canvas/element.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::Canvas {
namespace {

std::uint64_t drawingRoleChanges = 0;

} // namespace

std::uint64_t DrawingRoleChanges() {
    return drawingRoleChanges;
}

void NoteDrawingRoleChange() {
    ++drawingRoleChanges;
}

void Element::MarkLayoutDirty() const {
    if (GetType() && IsAlive()) {
        Layout::MarkDirty(GetRect());
    }
}

Type Element::RequiredTransform() const {
    return TypeOf<RectTransform>();
}

} // namespace Orvane::Canvas
