#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/insets.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// A picture that makes room for the marks drawn over the edge of its tile, such as an item's level and tier over the
// top: while one of `marks` is shown it stands inside `margin` of its parent, and while none is, inside `bare`.
//
// A tile whose smaller side is under `smallUnder` has no room for marks beside a picture that still reads: there the
// objects of `giveWay` are switched off, which takes the marks under them too, and the picture stands inside `small`.
// They come back as they were once the tile is that large again. A tile not laid out yet, of no size, is not small.
// The picture changes its rectangle only when its room turns.
class RoomForMarks final : public Component {
    void OnLateFrame() override;
    bool IsSmallTile() const;
    void GiveWay(bool small);

    std::vector<Handle<SceneObject>> marks;
    Canvas::Insets margin;
    Canvas::Insets bare;
    std::vector<Handle<SceneObject>> giveWay;
    float smallUnder = 0;
    Canvas::Insets small;

    enum class Room : std::uint8_t { Bare, Marked, Small };
    std::optional<Room> room;
    bool gaveWay = false;
    // Which of `giveWay` this switched off, by index, so that only those come back.
    std::vector<bool> switchedOff;

    ORVANE_FIELDS(marks, margin, bare, giveWay, smallUnder, small)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::RoomForMarks)
