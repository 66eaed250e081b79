#pragma once

#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle {

struct EffectSource;
struct EffectTarget;

// What the effect visual systems share: whose a visual is, and which blueprint it shows.
namespace EffectVFXHelpers {

// SelfPlayer for the local player's unit, OtherPlayer for another player's, EnemyOrTrap for the rest.
VFXSourceType SourceTypeOf(const Ecs::EntityManager& entities, Ecs::Entity unit);
Model::UnitSizeSoundType SoundTypeOf(const Ecs::EntityManager& entities, Ecs::Entity unit);
State::Sex SexOf(const Ecs::EntityManager& entities, Ecs::Entity unit);
// The unit that shows the effect: its source when the entry says so, else its target.
Ecs::Entity OwnerOf(const EffectVisualEntry& entry, const EffectSource& source, const EffectTarget& target);
// The start visual for the owner's sex; unset when there is none.
AssetReference StartReference(const Ecs::EntityManager& entities, const EffectVisualEntry& entry, Ecs::Entity owner);
AssetReference PackReference(const VFXAssetReferencePack& pack, State::Sex sex);

} // namespace EffectVFXHelpers

} // namespace Orvane::Battle
