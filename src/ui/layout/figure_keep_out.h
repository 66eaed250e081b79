#pragma once

#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace Orvane::UI {

// A part of a figure of the world that the labels floating over the world keep off while it is marked, as they keep
// out from under the screen's panels (LabelKeepOut): the face of the character who speaks, which the names and bars
// over units and the plates of other characters would otherwise cover. Its box on the screen is that of the main
// camera round its object's place, from `bottom` to `top` metres above it and `halfWidth` metres to either side. Marked
// or not, the bar over the player's own unit fades while it lies on the whole figure, of a character or of a thing such
// as a station, or of the quest's mark over one, so that what stands behind the player shows through it. While it is
// marked, as in the close view of the speaker's talk, the figure ends at the top of what it draws (DrawnTop), where
// that is lower than `top`: the speaker's own plate rests a gap over that.
class FigureKeepOut final : public Component {
public:
    // Adds the boxes on the screen, in pixels from the bottom left corner, of the figures marked now that stand in
    // front of the main camera; allocates nothing once `rects` has room for them.
    static void AddShownRects(std::vector<Rect>& rects);
    // Adds the boxes on the screen of all the figures that stand in front of the main camera, marked or not, each
    // whole (WholeOnScreen); allocates nothing once `rects` has room for them.
    static void AddWholeRects(std::vector<Rect>& rects);

    void Mark(bool marked) { isMarked = marked; }
    bool IsMarked() const { return isMarked; }

    // The box on the screen, in pixels from the bottom left corner, of the whole figure, from its feet to `top` metres
    // above them, marked or not; empty while it stands behind the main camera. A character's own plate keeps off it.
    // While marked, its top is that of the figure as drawn at its own place, with no depth over the head.
    Rect WholeOnScreen() const;
    // The same of the figure as it stands at its place, no deeper than the view shows it: WholeOnScreen reaches higher
    // on the screen than the head, by the depth it is given. A plate is read as the figure's by how near it stands to
    // this box.
    Rect StandingOnScreen() const { return BoxOnScreen(0, High()); }
    // In metres above its feet, the top of what the figure draws, as its meshes' bounds stand, but a part that keeps
    // off labels of its own such as the quest's mark; no higher than `top`, and `top` while it draws nothing.
    float DrawnTop() const;

private:
    // The box on the screen of the figure from `low` to `high` metres above its feet, moved by `offset` in the world;
    // empty behind the main camera.
    Rect BoxOnScreen(float low, float high, const Vector3& offset = {}) const;
    // Where the figure ends above its feet: at the top of what it draws while it is marked, at `top` otherwise.
    float High() const { return isMarked ? DrawnTop() : top; }

    void OnEnabled() override;
    void OnDisabled() override;

    float bottom = 1.3f;
    float top = 2.0f;
    float halfWidth = 0.35f;

    bool isMarked = false;
    // What the figure draws, looked for again while it has none or one is gone, as when its model is put on late.
    mutable std::vector<Handle<Render::Renderer>> drawn;
    mutable int drawnSoughtFrame = -1;

    ORVANE_FIELDS(bottom, top, halfWidth)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::FigureKeepOut)
