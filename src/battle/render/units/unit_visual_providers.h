#pragma once

#include "core/container/object_component.h"
#include "platform/canvas/ui_canvas.h"
#include "state/player/sex.h"

namespace Orvane::Battle {

// The sex that a unit's visual was made for.
class UnitSexProvider final : public AutoDefineComponent {
public:
    State::Sex Sex() const { return sex; }

private:
    State::Sex sex = State::Sex::Male;

    ORVANE_FIELDS(sex)
};

// The world-space canvas that a unit's visual carries, shown and hidden with the unit.
class UnitCanvasReference final : public AutoDefineComponent {
public:
    Handle<Orvane::Canvas::UICanvas> Canvas;

    ORVANE_FIELDS(Canvas)
};

} // namespace Orvane::Battle
