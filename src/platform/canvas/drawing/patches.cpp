/*
 * Cuts a picture into up to nine patches and writes what a fill uncovers of them into a canvas
 * mesh. AddPatches cuts each patch by the straight part of the fill, then by angle for the round
 * modes. Texture coordinates follow from positions in the uncut patch, so a cut hides part of the
 * picture without squeezing the rest.
 */
#include "platform/canvas/drawing/patches.h"

#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/drawing/convex_polygon.h"

namespace Orvane::Canvas {
namespace {

using Outline = ConvexPolygon<Vector2>;

// The four lines that cut a rectangle into three by three, both axes at once.
std::array<Vector2, 4> Cuts(const Rect& rect, const Vector4& border) {
    return {rect.Min(), rect.Min() + Vector2(border.x, border.y), rect.Max() - Vector2(border.z, border.w), rect.Max()};
}

Rect Cell(const std::array<Vector2, 4>& cuts, std::size_t column, std::size_t row) {
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

Rect UncoveredPart(const Rect& area, const Fill& fill) {
    const float amount = Clamp01(fill.Amount);
    switch (fill.Mode) {
    case FillMode::Rightward:
        return Rect::FromCorners(area.Min(), area.PointAt({amount, 1}));
    case FillMode::Leftward:
        return Rect::FromCorners(area.PointAt({1 - amount, 0}), area.Max());
    case FillMode::Upward:
        return Rect::FromCorners(area.Min(), area.PointAt({1, amount}));
    case FillMode::Downward:
        return Rect::FromCorners(area.PointAt({0, 1 - amount}), area.Max());
    // None and the round modes keep the whole area; AddPatches cuts the round ones by angle.
    default:
        return area;
    }
}

void AddOutline(CanvasMesh& mesh, const Outline& outline, const Patch& patch, Vertex vertex) {
    if (outline.IsEmpty()) {
        return;
    }
    // The mesh may already hold other patches, so the fan counts its indices from here. Five
    // corners give three triangles.
    const int first = mesh.VertexCount();
    for (int at = 0; at < outline.Count(); ++at) {
        vertex.Position = outline[at];
        vertex.Uv = patch.UvAt(outline[at]);
        mesh.AddVertex(vertex);
        if (at >= 2) {
            mesh.AddTriangle(first, first + at - 1, first + at);
        }
    }
}

// Keeps what lies between two angles that are at most half a turn apart.
Outline Sector(Outline outline, const Rect& area, float fromDegrees, float toDegrees) {
    const auto clockwiseOf = [&](float degrees, const Vector2& point) {
        // Dividing by the size measures angles as if the area were square, so 45 degrees points at
        // a corner of any rectangle. The result is positive clockwise of the angle: at 0 degrees
        // it is offset.x, the right half.
        const Vector2 offset = (point - area.Center()) / area.Size();
        return offset.x * std::cos(ToRadians(degrees)) - offset.y * std::sin(ToRadians(degrees));
    };
    outline.Keep([&](const Vector2& point) { return clockwiseOf(fromDegrees, point); });
    outline.Keep([&](const Vector2& point) { return -clockwiseOf(toDegrees, point); });
    return outline;
}

} // namespace

Patches::Patches(const Patch& whole, const Vector4& border, const Vector4& uvBorder) {
    const Vector2 needed{border.x + border.z, border.y + border.w};
    // One factor for both axes keeps the corners in proportion. With height to spare, a width of
    // 60 and borders of 40 and 40 give 0.75: each border becomes 30, nothing is left for the
    // middle column, and Add drops it.
    const float shrink = Clamp01(Min(whole.Area.Width / needed.x, whole.Area.Height / needed.y));
    const auto areaCuts = Cuts(whole.Area, border * shrink);
    const auto uvCuts = Cuts(whole.Uv, uvBorder);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Add({Cell(areaCuts, column, row), Cell(uvCuts, column, row)});
        }
    }
}

void Patches::Add(const Patch& patch) {
    if (!patch.Area.IsEmpty()) {
        patches[count++] = patch;
    }
}

void AddPatches(CanvasMesh& mesh, const Patches& patches, const Rect& area, const Fill& fill, const Vertex& style) {
    const bool isRound = fill.Mode == FillMode::Clockwise || fill.Mode == FillMode::CounterClockwise;
    const float sweep = isRound ? Clamp(fill.Arc * Clamp01(fill.Amount), 0.0f, 360.0f) : 360;
    // Sectors run clockwise, so a counterclockwise fill ends at StartAngle: a sweep of 90 from 0
    // covers -90 to 0.
    const float start = fill.Mode == FillMode::Clockwise ? fill.StartAngle : fill.StartAngle - sweep;
    const Rect uncovered = UncoveredPart(area, fill);

    for (const Patch& patch : patches.All()) {
        const Rect part = patch.Area.Intersection(uncovered);
        if (part.IsEmpty() || sweep <= 0) {
            continue;
        }
        const Outline outline{part.Min(), part.PointAt({0, 1}), part.Max(), part.PointAt({1, 0})};
        if (sweep >= 360) {
            AddOutline(mesh, outline, patch, style);
            continue;
        }
        // Two half-planes bound a sector of at most half a turn. Cutting 0 to 270 in one go would
        // leave just 90 to 180, so the sweep is added as two halves, here of 135 each.
        AddOutline(mesh, Sector(outline, area, start, start + sweep / 2), patch, style);
        AddOutline(mesh, Sector(outline, area, start + sweep / 2, start + sweep), patch, style);
    }
}

} // namespace Orvane::Canvas
