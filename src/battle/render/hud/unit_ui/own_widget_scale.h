#pragma once

#include <optional>

#include "platform/base/math/vector.h"

namespace Orvane {
class Transform;
}

namespace Orvane::Battle {

// Under the perspective camera a label of the world nearer the camera would look larger, as a foe's bar at the foot of
// the screen over the quick slots or a character's name by the way into the camp, and one farther off smaller. Each
// label that faces the camera, the units' widgets and the plates of characters and things alike, is scaled to look as
// large as the widget over the player's own unit, which keeps its authored size: two such labels look as large when
// their sizes stand as their depths along the camera's axis. Distance from the eye would make those off to the side,
// as at the foot of a wide screen, too large.
//
// The plates of characters and things, whose calls and names are laid out by their figures (Client::Npc::
// NpcPlateClearance), are `neverLarger` than authored: farther off than the own widget they keep their size. Grown
// there, a watchman's call at the top of the camp came to 670 px across and found no place by him, and waited unseen.
class LooksAsLargeAsTheOwnWidget {
public:
    explicit LooksAsLargeAsTheOwnWidget(bool neverLarger = false) : neverLarger(neverLarger) {}

    // Scales `target` from its authored scale, the one it has when it is first scaled here, as the label that rests at
    // `rest` in the world needs, seen through `view`. The rest is where the label stands over its thing, not where a
    // crowd has moved it: a scale that changed with the move would change what the move was worked out from. Nothing
    // changes while the own widget has not been seen in this battle, nor for a label behind the camera, which is not
    // seen and keeps its scale until it comes back in front.
    void Scale(Transform& target, const Vector3& rest, const Transform& view);

private:
    std::optional<Vector3> authored;
    bool neverLarger = false;
};

// The depth along the camera's forward axis of `point`, seen through `view`.
float DepthAlong(const Transform& view, const Vector3& point);

// The depth of the own widget where it rests on its unit, as last seen in the battle that draws the screen; 0 until one
// is seen.
float OwnWidgetDepth();
// Kept by the system that turns the units' widgets to the camera; 0 forgets it, as when the battle ends.
void SetOwnWidgetDepth(float depth);

} // namespace Orvane::Battle
