/*
 * Builds solids out of flat faces by stacking rings of corners. Box, Lathe and Slab each make
 * their rings and pass them to Loft, which joins neighbours with quads and closes the ends; Ball
 * and Rod are made by Lathe. All rings of a solid must have equally many corners and run the same
 * way round, or faces would twist or turn inside out. Rings may shrink to a point or fall
 * together, since AddFace drops the corners and faces that this leaves empty.
 */
#include "asset_build/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"

namespace Orvane::AssetBuild {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Runs from +x towards +z.
using Ring = std::vector<Vector3>;

// Removes equal neighbours, then a last corner equal to the first, so a quad with one end drawn to
// a point becomes a triangle, and a face with fewer than 3 corners left vanishes. The comparison
// is exact, and the face must not be empty.
void AddFace(Solid& solid, Face face) {
    face.erase(std::ranges::unique(face).begin(), face.end());
    if (face.front() == face.back()) {
        face.pop_back();
    }
    if (face.size() >= 3) {
        solid.push_back(std::move(face));
    }
}

// Joins rings of equally many corners, from the bottom up, and closes both ends.
Solid Loft(const std::vector<Ring>& rings) {
    Solid solid;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& low = rings[level - 1];
        const Ring& high = rings[level];
        for (std::size_t corner = 0; corner < low.size(); ++corner) {
            const std::size_t next = (corner + 1) % low.size();
            AddFace(solid, {low[corner], high[corner], high[next], low[next]});
        }
    }
    // The bottom ring keeps its order and the top one is reversed, so that both run clockwise from
    // outside.
    AddFace(solid, rings.front());
    AddFace(solid, {rings.back().rbegin(), rings.back().rend()});
    return solid;
}

// Always eight corners, so that cut and uncut rings can be joined. With a cut of 0 they coincide
// in pairs, and AddFace merges them.
Ring CutRectangle(const Vector2& half, float cut, float y) {
    const float x = half.x;
    const float z = half.y;
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

Ring AtHeight(const std::vector<Vector2>& outline, float y) {
    Ring ring;
    for (const Vector2& point : outline) {
        ring.emplace_back(point.x, y, point.y);
    }
    return ring;
}

} // namespace

Solid Box(const Vector3& size, const Vector2& top, float bevel) {
    const Vector2 low(size.x / 2, size.z / 2);
    const Vector2 high = low * top;
    const float y = size.y / 2;
    if (bevel <= 0) {
        return Loft({CutRectangle(low, 0, -y), CutRectangle(high, 0, y)});
    }
    // A cube of size 2 with a bevel of 0.25 gets a square of half width 0.75 at -1, cut rings of
    // half width 1 at -0.75 and 0.75, and the square again at 1. Its edges become sloping quads
    // and its corners triangles.
    return Loft({CutRectangle(low - bevel, 0, -y), CutRectangle(low, bevel, bevel - y),
                 CutRectangle(high, bevel, y - bevel), CutRectangle(high - bevel, 0, y)});
}

Solid Lathe(const std::vector<Vector2>& profile, int sides) {
    const float step = 2 * Pi / static_cast<float>(sides);
    std::vector<Ring> rings;
    for (const Vector2& point : profile) {
        // Moves the corners out until the middle of a side lies at the radius: with 4 sides and
        // radius 1 they are 1.414 away, and the square is 2 wide.
        const float radius = point.x / std::cos(step / 2);
        Ring& ring = rings.emplace_back();
        for (int corner = 0; corner < sides; ++corner) {
            // The half step puts the middle of a side, not a corner, at +z.
            const float angle = Pi / 2 + step * (static_cast<float>(corner) + 0.5f);
            ring.emplace_back(radius * std::cos(angle), point.y, radius * std::sin(angle));
        }
    }
    return Loft(rings);
}

Solid Ball(float radius, int sides) {
    const int bands = Max(2, (sides + 2) / 2);
    // The poles have a radius of exactly 0, which a sine of Pi in floats would miss, so their
    // rings merge into one point. With 6 sides there are 4 bands between them.
    std::vector<Vector2> profile = {{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides);
}

Solid Rod(const Vector3& from, const Vector3& to, float firstRadius, float lastRadius, int sides) {
    Solid solid = Lathe({{firstRadius, 0}, {lastRadius, glm::distance(from, to)}}, sides);
    const Quaternion rotation = RotationBetween(Axis::Up, to - from);
    for (Face& face : solid) {
        for (Vector3& corner : face) {
            corner = from + rotation * corner;
        }
    }
    return solid;
}

Solid Slab(std::vector<Vector2> outline, float thickness, bool isRidged) {
    Vector2 middle(0);
    float twiceArea = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vector2& a = outline[index];
        const Vector2& b = outline[(index + 1) % outline.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        middle += a / static_cast<float>(outline.size());
    }
    // A positive area means that the outline runs from +x towards +z, as rings must; the other way
    // round is reversed, so either order may be given.
    if (twiceArea < 0) {
        std::ranges::reverse(outline);
    }

    // The middle repeated as a ring makes Loft cover top and bottom with triangles around it, so
    // the outline need not be convex.
    const std::vector<Vector2> hub(outline.size(), middle);
    const float y = thickness / 2;
    // With a ridge both outline rings lie at 0, and the side faces between them vanish.
    const float edge = isRidged ? 0 : y;
    return Loft({AtHeight(hub, -y), AtHeight(outline, -edge), AtHeight(outline, edge), AtHeight(hub, y)});
}

void Roughen(Solid& solid, float amount) {
    for (Face& face : solid) {
        for (Vector3& corner : face) {
            // Seeded by the corner's position before it moves, so equal corners in different faces
            // move alike; 1,0,0 gives the seed 1009.
            Random random(RoundToInt(glm::dot(corner, Vector3(1009, 7919, 3571))));
            corner += amount * Vector3{random.NextFloat(-1, 1), random.NextFloat(-1, 1), random.NextFloat(-1, 1)};
        }
    }
}

} // namespace Orvane::AssetBuild
