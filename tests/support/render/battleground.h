#pragma once

namespace Orvane::Testing {

// A scene as heavy as a battle, seen from above at an angle: halls of some 3000 pieces of static scenery, 24 figures
// and a few glowing effects. The hero stands at the origin, and one figure hides behind a wall.
void BuildBattleground();

} // namespace Orvane::Testing
