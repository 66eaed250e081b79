#pragma once

#include <optional>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// A row whose layout wraps onto lines below it, such as the effects under the target's bar at the top of the HUD: while
// a panel that labels keep out from (LabelKeepOut) is seen beside it on its first line, such as the buttons at the top
// right, the row is made narrower so that it ends `gap` units of its canvas short of that panel and what would lie
// under it goes onto the next line. Its left edge stays where it is, and it takes back its own width once the panel is
// gone.
class RowKeepsClear final : public Component {
public:
    // In units of its canvas, the width that the row is given now.
    float Width() const { return width; }

private:
    void OnLateFrame() override;

    float gap = 12;

    std::optional<Vector2> restPosition;
    float restWidth = 0;
    float width = 0;
    std::vector<Rect> panels;

    ORVANE_FIELDS(gap)
};

// In pixels, how wide a row whose whole first line would be `resting` may be to end `gap` short of every one of
// `panels` that stands in the height of that line and begins right of its left edge: `resting`'s own width while none
// does, and never less than 0.
float WidthClearOf(const Rect& resting, const std::vector<Rect>& panels, float gap);

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::RowKeepsClear)
