#pragma once

// The battle's states, registries and components that headers elsewhere hold by handle, reference or pointer, declared
// once for all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead
// of declaring it again.

namespace Orvane::Battle {
class CameraTarget;
struct ClassVisualRegistry;
struct EffectVisualConfigRegistry;
struct ElementalVisualRegistry;
struct FractionVisualRegistry;
struct HiddenRewardVisualRegistry;
struct InteractionTargetState;
struct InteractionVisualConfigRegistry;
struct LeaderboardVisualRegistry;
struct LeaderboardsState;
class MainCamera;
class PlayerEntity;
struct RoleVisualRegistry;
struct SkillAimState;
struct TierVisualRegistry;
class UnitClassUIComponent;
class UnitNameUIComponent;
struct UnitVisualRegistry;
} // namespace Orvane::Battle
