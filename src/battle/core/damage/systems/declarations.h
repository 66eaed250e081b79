#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class CriticalDamageSystem;
class DamageAddPureSystem;
class DamageCompleteSystem;
class DamageEvasionSystem;
class DamageGroup;
} // namespace Orvane::Battle::Systems
