#pragma once

#include <optional>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "platform/content/asset_reference.h"
#include "rules/skins/skinned_mesh_configs.h"

namespace Orvane::Battle {

struct WeaponVisualEntry;

// The pieces of a skinned body; an empty slot takes the default of the unit's pack.
struct UnitSkinnedMeshParts {
    std::optional<Rules::SkinnedMeshPartConfig> helmet;
    std::optional<Rules::SkinnedMeshPartConfig> boots;
    std::optional<Rules::SkinnedMeshPartConfig> pants;
    std::optional<Rules::SkinnedMeshPartConfig> body;
    std::optional<Rules::SkinnedMeshPartConfig> gloves;
    std::optional<Rules::SkinnedMeshPartConfig> head;
    std::optional<Rules::SkinnedMeshPartConfig> beard;
    std::optional<Rules::SkinnedMeshPartConfig> mustache;
    std::optional<Rules::SkinnedMeshPartConfig> hair;
    std::optional<Rules::SkinnedMeshPartConfig> underwearBody;
    std::optional<Rules::SkinnedMeshPartConfig> underwearLegs;
    std::optional<Rules::SkinnedMeshPartConfig> belt;

    ORVANE_FIELDS(helmet, boots, pants, body, gloves, head, beard, mustache, hair, underwearBody, underwearLegs, belt)
};

// What a unit wears and holds changes only through these, sent to its group.

struct UpdateUnitBody : Event {
    UnitSkinnedMeshParts Parts;

    static UpdateUnitBody WithValues(UnitSkinnedMeshParts parts) { return {.Parts = std::move(parts)}; }
};

struct UpdateUnitWeapons : Event {
    Core::WeaponId WeaponId;
    AssetReference LeftWeapon;
    AssetReference RightWeapon;
    float SelfDamageLayerWeight = 0;
    float SelfBackstabLayerWeight = 0;
    Core::RarityType RarityType = Core::RarityType::Common;
    Core::DamageTypeId DamageTypeId;

    static UpdateUnitWeapons WithValues(Core::WeaponId weaponId, const WeaponVisualEntry& visual,
                                        Core::RarityType rarity, Core::DamageTypeId damageType);
    static UpdateUnitWeapons WithValues(const AssetReference& right, const AssetReference& left,
                                        Core::RarityType rarity, Core::DamageTypeId damageType);
};

// None hides the backpack.
struct UpdateUnitBackpack : Event {
    AssetReference Backpack;

    static UpdateUnitBackpack WithValues(const AssetReference& visual) { return {.Backpack = visual}; }
};

// The renderers of the unit changed: whoever keeps them collects them again.
struct UnitMeshesUpdated : SingletonEvent<UnitMeshesUpdated> {};

} // namespace Orvane::Battle
