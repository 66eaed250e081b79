#pragma once

#include <array>
#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/types/fields.h"

namespace Orvane::Canvas {

class CanvasMesh;
struct Vertex;

// A rectangle and the part of a texture that is stretched over it.
struct Patch {
    Rect Area;
    Rect Uv{0, 0, 1, 1};

    Vector2 UvAt(const Vector2& point) const { return Uv.PointAt((point - Area.Min()) / Area.Size()); }
    bool operator==(const Patch&) const = default;
};

// The patches of one picture: a single one, or up to nine when its border is not stretched.
class Patches {
public:
    Patches() = default;
    explicit Patches(const Patch& whole) { Add(whole); }
    // Borders are (left, bottom, right, top). They shrink in proportion where the area is too small for them.
    Patches(const Patch& whole, const Vector4& border, const Vector4& uvBorder);

    std::span<const Patch> All() const { return std::span(patches).first(count); }
    bool operator==(const Patches&) const = default;

private:
    void Add(const Patch& patch);

    std::array<Patch, 9> patches{};
    std::size_t count = 0;
};

// The way in which a picture is uncovered as its amount goes from 0 to 1.
enum class FillMode { None, Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };
ORVANE_ENUM(FillMode, None, Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise)

struct Fill {
    FillMode Mode = FillMode::None;
    float Amount = 1;
    // For the round modes: degrees clockwise from the top, and degrees covered by the full amount.
    float StartAngle = 0;
    float Arc = 360;
};

// Adds the part of the patches that the fill uncovers within `area`. Every vertex starts as a copy of `style`.
void AddPatches(CanvasMesh& mesh, const Patches& patches, const Rect& area, const Fill& fill, const Vertex& style);

} // namespace Orvane::Canvas
