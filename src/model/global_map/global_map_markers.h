#pragma once

#include "core/container/data.h"
#include "platform/base/math/vector.h"

namespace Orvane::Model {

// Defined in the group of the global map once its scene has loaded.
class GlobalMapIsActive final : public SingletonData<GlobalMapIsActive> {};

// While one is defined in the group of the map, dragging does not move the map's camera.
class GlobalMapCameraMovementInputBlocker final : public Data {};

// Where the view of the map is centred, relative to the map.
class GlobalMapPosition final : public Data {
public:
    Vector2 ViewCenterRelative{};
};

} // namespace Orvane::Model
