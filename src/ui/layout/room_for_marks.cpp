/*
 * Gives a picture one of three insets inside its parent, chosen from the parent's size and from
 * whether a mark is shown. The size test comes first, as it can switch objects on or off and so
 * change which marks are seen. The last outcome is remembered, so a tile that stays the same costs
 * only the tests and its rectangle is left alone.
 */
#include "ui/layout/room_for_marks.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

void RoomForMarks::OnLateFrame() {
    Canvas::RectTransform* rect = Canvas::RectTransform::Of(Owner());
    if (!rect) {
        return;
    }
    const bool isSmall = IsSmallTile();
    if (isSmall != gaveWay) {
        GiveWay(isSmall);
    }
    // Looked at after GiveWay, so marks under objects that have just come back count in the same
    // frame.
    const bool shown =
        std::ranges::any_of(marks, [](const Handle<SceneObject>& mark) { return mark && mark->IsActiveInHierarchy(); });
    const Room now = isSmall ? Room::Small : shown ? Room::Marked : Room::Bare;
    // `room` starts empty, so the first pass writes the rectangle whatever the outcome.
    if (room == now) {
        return;
    }
    room = now;
    const Canvas::Insets& insets = now == Room::Small ? small : now == Room::Marked ? margin : bare;
    rect->SetAnchors(Canvas::Anchors{});
    // Right and top are negated to turn an inset into an offset from the upper corner: 8 on the
    // right becomes -8.
    rect->SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

bool RoomForMarks::IsSmallTile() const {
    if (smallUnder <= 0) {
        return false;
    }
    const Handle<SceneObject>& tile = Owner().Parent();
    const Canvas::RectTransform* tileRect = tile ? Canvas::RectTransform::Of(*tile) : nullptr;
    if (!tileRect) {
        return false;
    }
    // With `smallUnder` at 48, a tile of 60 by 40 is small, and one of 48 by 48 is not.
    const float side = std::min(tileRect->Width(), tileRect->Height());
    return side > 0 && side < smallUnder;
}

void RoomForMarks::GiveWay(bool small) {
    gaveWay = small;
    switchedOff.resize(giveWay.size(), false);
    for (std::size_t index = 0; index < giveWay.size(); ++index) {
        const Handle<SceneObject>& object = giveWay[index];
        if (!object) {
            continue;
        }
        // An object that is already off gets no flag, so it stays off when the tile grows.
        if (small && object->IsActiveSelf()) {
            object->SetActive(false);
            switchedOff[index] = true;
        } else if (!small && switchedOff[index]) {
            object->SetActive(true);
            switchedOff[index] = false;
        }
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::RoomForMarks)
