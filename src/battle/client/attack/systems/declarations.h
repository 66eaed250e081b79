#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class DistanceToPlayerSystem;
class PlayerInputAttackActionRequestSystem;
class PlayerRequestAttackActionSystem;
class RareUpdateDistanceGroup;
class ResetAttackSeriesByResetRequestSystem;
class ResetAttackSeriesByWeaponChangeSystem;
} // namespace Orvane::Battle::Systems
