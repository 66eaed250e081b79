#pragma once

#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/insets.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// A picture that makes room for the marks drawn over the edge of its tile, such as an item's level and tier over the
// top: while one of `marks` is shown it stands inside `margin` of its parent, and while none is, inside `bare`. It
// changes its rectangle only when that turns.
class RoomForMarks final : public Component {
    void OnLateFrame() override;

    std::vector<Handle<SceneObject>> marks;
    Canvas::Insets margin;
    Canvas::Insets bare;

    std::optional<bool> marked;

    ORVANE_FIELDS(marks, margin, bare)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::RoomForMarks)
