#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class ConvertInCombatToVisualSystem;
class ConvertMoveToVisualSystem;
class SetArmorVisualSystem;
class SetBackpackVisualSystem;
class UnitParametersProxySystemGroup;
class UpdatePlayerVisualSystem;
} // namespace Orvane::Battle::Systems
