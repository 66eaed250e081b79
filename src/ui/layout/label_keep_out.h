#pragma once

#include <span>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/scene/component.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::UI {

// A panel of a screen that the labels floating over things of the world keep out from under, such as the HUD's own
// panel, its buttons and its map: a label that would lie under it while it is seen moves out of its way. A hidden
// panel, faded out or with nothing of it switched on, keeps nothing out; a row of buttons keeps out only the buttons
// that are seen.
class LabelKeepOut final : public Component {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the panels seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Adds the rectangle on the screen, in pixels from the bottom left corner, of what is seen of a panel that keeps
// things out from under it; nothing while none of it is seen.
void AddShownKeepOut(const SceneObject& owner, std::vector<Rect>& rects);

// In pixels, how far a label resting at `resting` must move down to lie under none of `panels`, `gap` clear of the
// last one passed; 0 when that would take it off the bottom of the screen, where it could not be read at all.
float DownOutFrom(const Rect& resting, std::span<const Rect> panels, float gap);

} // namespace Orvane::UI
