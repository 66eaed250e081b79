#pragma once

#include <cstdint>

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Forbids a unit something for as long as any of its sources wants. Each source owns a bit, and the component is
// enabled exactly while one is set. Change it through BlockerUtils.
struct IBlocker {
    static constexpr auto Traits = Ecs::Enableable;
    std::uint32_t Mask = 0;
};

struct AttackBlocker : IBlocker {};
struct ControlBlocker : IBlocker {};
struct DamageBlocker : IBlocker {};
struct DeathBlocker : IBlocker {};
struct FrontDamageResistBlocker : IBlocker {};
struct MoveBlocker : IBlocker {};
struct RotationBlocker : IBlocker {};
struct SkillBlocker : IBlocker {};
struct TargetBlocker : IBlocker {};
struct VisibilityBlocker : IBlocker {};
struct WeaponChangeBlocker : IBlocker {};

// Has no sources: it is switched directly.
struct TrackTargetBlocker {
    static constexpr auto Traits = Ecs::Enableable;
};

// The sources that have a bit of their own. Effects are handed the lowest free one below them.
enum class BlockerSource : std::uint32_t {
    InitAlly = 1u << 25,
    Death = 1u << 26,
    Action = 1u << 27,
    InitTrap = 1u << 28,
    DeadVisibility = 1u << 29,
    Resurrect = 1u << 30,
    SpawnInProcess = 1u << 31,
};

// The bits that effects may take: an effect that ticks often enough would otherwise take a fixed source's bit, and
// lift that source's block when it ends.
inline constexpr std::uint32_t EffectBlockerBits = static_cast<std::uint32_t>(BlockerSource::InitAlly) - 1;

// On an effect: the bits that it has set on its target. It outlives the effect, so that they can be cleared.
struct BlockerMask {
    static constexpr auto Traits = Ecs::Cleanup;
    std::uint32_t Mask = 0;
};

} // namespace Orvane::Battle
