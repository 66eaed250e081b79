/*
 * Answers the lookups that the effect visual systems make before they show anything: the kind,
 * sound size and sex of a unit, the unit that owns a visual, and the asset to show. Lookups on a
 * unit accept one that is gone and answer with a fallback, so callers need no check of their own.
 */
#include "battle/render/vfx/effects/effect_vfx_helpers.h"

#include "battle/core/effects/effect_source.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/vfx/vfx_utility.h"
#include "model/sound/unit_size_sound_type.h"

namespace Orvane::Battle::EffectVFXHelpers {

VFXSourceType SourceTypeOf(const Ecs::EntityManager& entities, Ecs::Entity unit) {
    // Existence comes first, as the unit may have been destroyed while its effect still runs.
    if (!entities.Exists(unit) || !entities.Has<Player>(unit)) {
        return VFXSourceType::EnemyOrTrap;
    }
    return entities.Has<Self>(unit) ? VFXSourceType::SelfPlayer : VFXSourceType::OtherPlayer;
}

Model::UnitSizeSoundType SoundTypeOf(const Ecs::EntityManager& entities, Ecs::Entity unit) {
    const auto* size = entities.Exists(unit) ? entities.Find<Model::UnitSizeSoundTypeData>(unit) : nullptr;
    return size ? size->SoundType : Model::UnitSizeSoundType::Big;
}

State::Sex SexOf(const Ecs::EntityManager& entities, Ecs::Entity unit) {
    const auto* sex = entities.Exists(unit) ? entities.Find<SexParameter>(unit) : nullptr;
    // Male also stands for a unit that is gone or has no SexParameter, so a pack can still be
    // asked for a reference.
    return sex ? sex->Value : State::Sex::Male;
}

Ecs::Entity OwnerOf(const EffectVisualEntry& entry, const EffectSource& source, const EffectTarget& target) {
    return entry.ApplyToSource ? source.Entity : target.Entity;
}

AssetReference PackReference(const VFXAssetReferencePack& pack, State::Sex sex) {
    return VFXUtility::GetVFXRef(&pack, sex);
}

AssetReference StartReference(const Ecs::EntityManager& entities, const EffectVisualEntry& entry, Ecs::Entity owner) {
    return PackReference(entry.StartVFX, SexOf(entities, owner));
}

} // namespace Orvane::Battle::EffectVFXHelpers
