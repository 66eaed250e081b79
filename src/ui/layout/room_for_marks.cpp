#include "ui/layout/room_for_marks.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

void RoomForMarks::OnLateFrame() {
    const bool shown =
        std::ranges::any_of(marks, [](const Handle<SceneObject>& mark) { return mark && mark->IsActiveInHierarchy(); });
    if (marked == shown) {
        return;
    }
    Canvas::RectTransform* rect = Canvas::RectTransform::Of(Owner());
    if (!rect) {
        return;
    }
    marked = shown;
    const Canvas::Insets& room = shown ? margin : bare;
    rect->SetAnchors(Canvas::Anchors{});
    rect->SetOffsets({room.Left, room.Bottom}, {-room.Right, -room.Top});
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::RoomForMarks)
