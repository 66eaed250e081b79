#pragma once

// The registries, records and providers that headers elsewhere hold by handle, reference or pointer, declared once for
// all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Rules {
struct ClassConfigRegistry;
struct DiaryRegistry;
struct EffectChainEntry;
struct EffectChainRegistry;
struct GlobalMapNodeRankRegistry;
struct GlobalMapNodeRegistry;
class GlobalMapProvider;
class IMazeLocationsService;
class IPlayerItems;
struct ItemModifierElementalRegistry;
struct ItemVisualRegistry;
struct LocationBonusRegistry;
struct LocationBonusesPreviewPresetRegistry;
struct LocationMinimapRegistry;
struct LocationRegistry;
struct LocationVisualEntry;
struct LocationVisualRegistry;
struct QuestEntry;
struct QuestRegistry;
struct RankVisualRegistry;
class RarityProvider;
struct SkillRegistry;
struct UnitConfigRegistry;
struct UnitSpawnerGroupRegistry;
struct WeaponRegistry;
} // namespace Orvane::Rules
