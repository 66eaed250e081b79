/*
 * Gathers all that draws units and hands it over for registration: visual registries bound to
 * configuration packages, object types, and the systems and components that neighbouring files add
 * through their own functions. Types go to the module passed in, while systems go to the registry
 * that BattleSystems() returns. The parts meet again at run time, when systems and components look
 * up the registries and providers added here.
 */
#include "battle/render/units/systems/module.h"

#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/units/body/override_materials.h"
#include "battle/render/units/body/skinned_mesh_assets.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/body/unit_skinned_mesh_combiner.h"
#include "battle/render/units/body/unit_visual_provider.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/units/damage_quests_data.h"
#include "battle/render/units/heal_quests_data.h"
#include "battle/render/units/materials/slot_material_controllers.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/pelvis_position.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/units/unit_visual_providers.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// Each call ties a registry type to a package and to the name of an entry kind. The compiler
// cannot compare these strings with the configuration, so a renamed package or entry kind must be
// changed in both places.
void AddVisualRegistries(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.render");
    registries.Add<UnitVisualRegistry>("units", "UnitVisual");
    registries.Add<SkillVisualRegistry>("skills", "SkillVisual");
    registries.Add<SpawnVisualRegistry>("spawnEffects", "SpawnVisual");
    registries.Add<AllyVisualRegistry>("allies", "AllyVisual");
    // Weapons, armor and backpacks share the package "items"; only the entry name tells their
    // registries apart.
    registries.Add<WeaponVisualRegistry>("items", "WeaponVisual");
    registries.Add<ArmorVisualRegistry>("items", "ArmorVisual");
    registries.Add<BackpackVisualRegistry>("items", "BackpackVisual");
    registries.Add<ArmorSetVisualRegistry>("armorsets", "ArmorSetVisual");
    registries.Add<UnitTypeVisualRegistry>("unitTypes", "UnitTypeVisual");
    registries.Add<TierVisualRegistry>("tiers", "TierVisual");
    registries.Add<ElementalVisualRegistry>("elementals", "ElementalVisual");
    // This entry name and the next one end in "Entry", unlike the others in the list, so the names
    // cannot be derived from a common pattern.
    registries.Add<LocationModifierVisualRegistry>("locationModifiers", "LocationModifierVisualEntry");
    registries.Add<LeaderboardVisualRegistry>("leaderboard", "LeaderboardVisualEntry");
    registries.Add<FractionVisualRegistry>("fractions", "FractionVisual");
    registries.Add<ReputationRestrictionVisualRegistry>("reputationRestrictions", "ReputationRestrictionVisual");
    registries.Add<FinalContainerGradeVisualRegistry>("finalContainerGrades", "FinalContainerGradeVisual");
    registries.Add<ClassVisualRegistry>("classes", "ClassVisual");
    // Four registries read the package "customization", again told apart by the entry name.
    registries.Add<HeadCustomizationRegistry>("customization", "HeadCustomization");
    registries.Add<SuitCustomizationRegistry>("customization", "SuitCustomization");
    registries.Add<BackpackCustomizationRegistry>("customization", "BackpackCustomization");
    registries.Add<UnitCustomizationVisualRegistry>("customization", "UnitCustomizationVisual");
}

} // namespace

void RegisterUnitVisualTypes(Module& module) {
    // Covers registries that other parts rely on: InitUnitNameSystem looks up UnitVisualRegistry,
    // and WeaponVisibleController needs WeaponVisualRegistry.
    AddVisualRegistries(module);
    // PreloadAssetsSystem, added further down, gets AssetsPreloader by a cast of the game group
    // and does nothing when the cast yields none.
    module.Add<UnitCustomizationProvider, AssetsPreloader>();
    module.Add<UnitRendererController, UnitMaterialController>();
    module.Add<UnitConfigTypeIdProvider, UnitCustomTypeIdProvider>();
    module.Add<MergableSkin, SkinnedMeshPack, SkinnedMeshAvatar, UnitSkinnedMeshCombiner,
               UnitCombinedAvatarBonesProvider, UnitAvatarBones>();
    module.Add<UnitVisualOverrideMaterial, WeaponOverrideMaterial, BackpackOverrideMaterial>();
    module.Add<UnitSexProvider, UnitCanvasReference, UnitVisualProvider, SendPlayerPelvisPosition>();
    // LeftWeapon and RightWeapon are not the slots that hold the models: LeftWeaponSlot and
    // RightWeaponSlot are registered in AddSlotLoaders.
    module.Add<LeftWeapon, RightWeapon, WeaponSlotMaterialController, BackpackSlotMaterialController>();
    AddUnitVisualLoading(module, BattleSystems());
    AddUnitVisualTransforms(module, BattleSystems());
    AddInCombatSystems(BattleSystems());
    // The heal and damage quest systems are declared in headers of their own and not in
    // registration.h, which is why both headers are included above.
    AddHealQuestsDataSystems(BattleSystems());
    AddDamageQuestsDataSystems(BattleSystems());
    AddUnitNameSystems(BattleSystems());
    AddEquipmentVisualSystems(module, BattleSystems());
    AddAnimationControllers(module, BattleSystems());
    // The animation functions from here on, like the unit type visuals and slot loaders, take only
    // the module and so are given no system registry.
    AddAnimationOverrides(module);
    AddAnimationLoaders(module);
    AddAnimationReactions(module);
    AddUnitTypeVisuals(module);
    AddPreloadAssetsSystems(BattleSystems());
    AddSlotLoaders(module);
}

} // namespace Orvane::Battle
