#pragma once

// The registries, records and providers that headers elsewhere hold by handle, reference or pointer, declared once for
// all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Rules {
struct ClassConfigRegistry;
struct EffectChainEntry;
struct EffectChainRegistry;
struct GlobalMapNodeRegistry;
class GlobalMapProvider;
class IMazeLocationsService;
class IPlayerItems;
struct ItemModifierElementalRegistry;
struct LocationMinimapRegistry;
struct LocationRegistry;
struct QuestEntry;
struct RankVisualRegistry;
struct SkillRegistry;
struct UnitConfigRegistry;
struct UnitSpawnerGroupRegistry;
struct WeaponRegistry;
} // namespace Orvane::Rules
