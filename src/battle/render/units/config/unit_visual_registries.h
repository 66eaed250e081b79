#pragma once

#include <optional>
#include <vector>

#include "battle/render/units/animation/animation_packs.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

// The look of units, skills and spawns. Battle systems read these registries as singletons of the world.

struct UnitVisualEntry {
    Core::UILocalizationId NameId;
    AssetReference Visual;
    Core::ElementalId ElementalWeakness;
    std::vector<AttackAnimationVariant> AttackAnimationVariants;
    // Where the unit's widgets hang above its origin.
    Vector3 WorldSpaceUIOffset{0, 2.2f, 0};

    ORVANE_FIELDS(NameId, Visual, ElementalWeakness, AttackAnimationVariants, WorldSpaceUIOffset)
};

struct UnitVisualRegistry final : Configuration::ConfigRegistry<Core::UnitId, UnitVisualEntry> {};

struct AllyVisualEntry {
    AssetReference Visual;
    // Its widget is the phantom one.
    bool PhantomUI = false;
    // Where its widget hangs above its origin, for a figure that is not a player's. Without it the widget keeps the
    // height of its blueprint, which clears a player's tallest headgear.
    std::optional<Vector3> WorldSpaceUIOffset;

    ORVANE_FIELDS(Visual, PhantomUI, WorldSpaceUIOffset)
};

struct AllyVisualRegistry final : Configuration::ConfigRegistry<Core::AllyId, AllyVisualEntry> {};

// Effect blueprints for each sex; a unit of a non-zero sex takes the female one.
struct VFXAssetReferencePack {
    AssetReference MaleVFXPath;
    AssetReference FemaleVFXPath;

    const AssetReference& GetBySex(State::Sex sex) const {
        return sex == State::Sex::Male ? MaleVFXPath : FemaleVFXPath;
    }

    ORVANE_FIELDS(MaleVFXPath, FemaleVFXPath)
};

struct SkillVisualEntry {
    Core::UILocalizationId NameKeyId;
    Core::UILocalizationId DescriptionKeyId;
    bool PreviewAimArea = false;
    AssetReference IconPath;
    // None for a skill that the unit casts without a pose of its own.
    std::optional<AssetReferenceAnimationPack> AnimationsPack;
    VFXAssetReferencePack PrepareVFXPack;
    VFXAssetReferencePack CastVFXPack;
    Color AllyPrepareColor;
    Color EnemyPrepareColor;
    Color SelfPrepareColor;
    AssetReference AimMarkerPath;
    AssetReference PrepareProgressVFXPath;

    ORVANE_FIELDS(NameKeyId, DescriptionKeyId, PreviewAimArea, IconPath, AnimationsPack, PrepareVFXPack, CastVFXPack,
                  AllyPrepareColor, EnemyPrepareColor, SelfPrepareColor, AimMarkerPath, PrepareProgressVFXPath)
};

struct SkillVisualRegistry final : Configuration::ConfigRegistry<Core::SkillId, SkillVisualEntry> {};

struct SpawnVFXAssetReferencePack {
    AssetReference SpawnEffect;
    AssetReference EliteSpawnEffect;

    ORVANE_FIELDS(SpawnEffect, EliteSpawnEffect)
};

struct SpawnVisualEntry {
    AssetReference DefaultSpawnEffect;
    SpawnVFXAssetReferencePack LabyrinthSpawn;

    ORVANE_FIELDS(DefaultSpawnEffect, LabyrinthSpawn)
};

// One entry.
struct SpawnVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, SpawnVisualEntry> {};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::AllyVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::SkillVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::SpawnVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitVisualRegistry::Entry)
