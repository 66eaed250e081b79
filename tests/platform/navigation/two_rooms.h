#pragma once

#include "platform/navigation/mesh.h"

namespace Orvane::Navigation::Samples {

inline Bounds Between(const Vector3& min, const Vector3& max) {
    return Bounds::FromCorners(min, max);
}

inline Mesh::PieceId AddFloor(const Bounds& box, int area = 0, const Matrix4& placement = IdentityMatrix) {
    Ground ground{.Area = area};
    ground.AddBox(box, placement);
    return Mesh::Default().Add(ground);
}

// A floor of 40 by 30, cut in two at x = 0 by a wall with a doorway of 3 at z = 0 and a far opening beyond z = 11.
inline void BuildTwoRooms() {
    AddFloor(Between({-20, -1, -15}, {20, 0, 15}));
    Mesh::Default().Add(Barrier::Box(Between({-0.5f, 0, -15}, {0.5f, 3, -1.5f})));
    Mesh::Default().Add(Barrier::Box(Between({-0.5f, 0, 1.5f}, {0.5f, 3, 11})));
}

inline Mesh::PieceId CloseDoorway() {
    return Mesh::Default().Add(Barrier::Box(Between({-0.1f, 0, -1.5f}, {0.1f, 3, 1.5f})));
}

inline Mesh::PieceId CloseFarOpening() {
    return Mesh::Default().Add(Barrier::Box(Between({-0.1f, 0, 11}, {0.1f, 3, 15})));
}

} // namespace Orvane::Navigation::Samples
