#pragma once

#include "platform/base/math/curve.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Orvane::Render {

// Draws a ribbon through points, turned towards the camera. Its u runs from 0 to 1 along its length.
class LineRenderer final : public Renderer {
public:
    LineRenderer() { SetCastsShadows(false); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Vector3> Positions;
    bool UsesWorldSpace = true; // otherwise the positions are local to its object
    float Width = 0.1f;
    Curve WidthCurve = Curve::Constant(1); // a factor of the width, over u
    Color StartColor = Colors::White;
    Color EndColor = Colors::White;

private:
    Vector3 WorldPoint(int index) const;
    void BuildRibbon(const Vector3& eye);

    Mesh ribbon;

    ORVANE_FIELDS(Positions, UsesWorldSpace, Width, WidthCurve, StartColor, EndColor)
};

} // namespace Orvane::Render
