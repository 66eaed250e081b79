#pragma once

namespace Orvane {

class Transform;

// For what keeps the places of many rectangles (transforms that derive their local position) and would rather not read
// them again in every frame to see that they stayed: it is told of each change of a transform whose parent is a
// rectangle, with that parent, whose children are then placed anew. A change of the rectangle itself tells its own
// parent, so a rectangle that stands first in what is kept is the keeper's to watch.
namespace PlacementChanges {

using Listener = void (*)(const Transform& parent);

// One at a time; null stops the telling.
void Listen(Listener listener);

} // namespace PlacementChanges

} // namespace Orvane
