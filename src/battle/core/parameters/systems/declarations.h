#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class CleanUpParametersSystemGroup;
class InitPlayerParametersSystem;
class InitUnitParametersSystem;
class InitUpperBoundParameterSystem;
class ObserveUnitParametersSystemGroup;
class RecalculateParametersSystem;
class RecalculateParametersSystemGroup;
class UpdateParametersByClassSystemGroup;
class UpdateParametersByMazeAbilitySystemGroup;
class UpdateParametersByPresetItemsSystemGroup;
class UpdateParametersByStatsSystemGroup;
} // namespace Orvane::Battle::Systems
