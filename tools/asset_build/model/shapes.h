#pragma once

#include <vector>

#include "platform/base/math/vector.h"

namespace Orvane::AssetBuild {

// A flat, convex polygon whose corners run clockwise when it is seen from outside.
using Face = std::vector<Vector3>;
using Solid = std::vector<Face>;

// Centred. `top` scales the width and depth of its top, and `bevel` cuts its edges.
Solid Box(const Vector3& size, const Vector2& top, float bevel);

// A profile of (radius, height) points, from the bottom up, turned about the y axis. A flat side faces forward, and the
// radius is measured to it.
Solid Lathe(const std::vector<Vector2>& profile, int sides);

Solid Ball(float radius, int sides);

Solid Rod(const Vector3& from, const Vector3& to, float firstRadius, float lastRadius, int sides);

// An outline of (x, z) points, every one of which can be seen from their middle, given a thickness in y. A ridged one
// is that thick only in the middle and sharp at its edge.
Solid Slab(std::vector<Vector2> outline, float thickness, bool isRidged);

// Moves every corner by up to `amount`; faces that share a corner go on sharing it.
void Roughen(Solid& solid, float amount);

} // namespace Orvane::AssetBuild
