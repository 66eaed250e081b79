#pragma once

namespace Orvane::Battle {

// Rotations, transforms, fixed texts, items, battle object ids and the general events. Vectors have theirs already.
void RegisterBattleValueCodecs();

} // namespace Orvane::Battle
