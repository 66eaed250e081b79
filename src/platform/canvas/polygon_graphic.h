#pragma once

#include "platform/canvas/graphic.h"

namespace Orvane::Canvas {

// A polygon whose corners are evenly spaced around the middle of its rectangle, clockwise from the top, each at its own
// share of the radius: a chart of several values.
class PolygonGraphic final : public Graphic {
public:
    PolygonGraphic() : Graphic(false) {}

    std::span<const float> Corners() const { return corners; }
    void SetCorners(std::span<const float> shares);

private:
    void BuildMesh(CanvasMesh& mesh) override;
    Vector2 CornerAt(std::size_t index, float inset) const;

    std::vector<float> corners{1, 1, 1, 1, 1};
    // Above zero, only a border of this thickness is drawn.
    float thickness = 0;

    ORVANE_FIELDS(corners, thickness)
};

} // namespace Orvane::Canvas
