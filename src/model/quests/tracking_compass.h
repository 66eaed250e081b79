#pragma once

#include "core/container/data.h"
#include "platform/base/math/vector.h"

namespace Orvane::Model {

// Shows the compass over the player pointing at a place, or hides it, for a feature that drives the compass itself
// while quest targeting is blocked.
struct SetTrackingCompass : SingletonEvent<SetTrackingCompass> {
    bool Enabled = false;
    Vector3 Position{};

    static SetTrackingCompass WithValue(bool enabled, const Vector3& position) {
        return {.Enabled = enabled, .Position = position};
    }
};

} // namespace Orvane::Model
