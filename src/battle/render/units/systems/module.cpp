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

void AddVisualRegistries(Module& module) {
    using Configuration::AddRegistry;
    constexpr const char* package = "battle.render";
    AddRegistry<UnitVisualRegistry>(module, package, "units", "UnitVisual");
    AddRegistry<SkillVisualRegistry>(module, package, "skills", "SkillVisual");
    AddRegistry<SpawnVisualRegistry>(module, package, "spawnEffects", "SpawnVisual");
    AddRegistry<AllyVisualRegistry>(module, package, "allies", "AllyVisual");
    AddRegistry<WeaponVisualRegistry>(module, package, "items", "WeaponVisual");
    AddRegistry<ArmorVisualRegistry>(module, package, "items", "ArmorVisual");
    AddRegistry<BackpackVisualRegistry>(module, package, "items", "BackpackVisual");
    AddRegistry<ArmorSetVisualRegistry>(module, package, "armorsets", "ArmorSetVisual");
    AddRegistry<UnitTypeVisualRegistry>(module, package, "unitTypes", "UnitTypeVisual");
    AddRegistry<TierVisualRegistry>(module, package, "tiers", "TierVisual");
    AddRegistry<ElementalVisualRegistry>(module, package, "elementals", "ElementalVisual");
    AddRegistry<LocationModifierVisualRegistry>(module, package, "locationModifiers", "LocationModifierVisualEntry");
    AddRegistry<LeaderboardVisualRegistry>(module, package, "leaderboard", "LeaderboardVisualEntry");
    AddRegistry<FractionVisualRegistry>(module, package, "fractions", "FractionVisual");
    AddRegistry<ReputationRestrictionVisualRegistry>(module, package, "reputationRestrictions",
                                                     "ReputationRestrictionVisual");
    AddRegistry<FinalContainerGradeVisualRegistry>(module, package, "finalContainerGrades",
                                                   "FinalContainerGradeVisual");
    AddRegistry<ClassVisualRegistry>(module, package, "classes", "ClassVisual");
    AddRegistry<HeadCustomizationRegistry>(module, package, "customization", "HeadCustomization");
    AddRegistry<SuitCustomizationRegistry>(module, package, "customization", "SuitCustomization");
    AddRegistry<BackpackCustomizationRegistry>(module, package, "customization", "BackpackCustomization");
    AddRegistry<UnitCustomizationVisualRegistry>(module, package, "customization", "UnitCustomizationVisual");
}

} // namespace

void RegisterUnitVisualTypes(Module& module) {
    AddVisualRegistries(module);
    module.Add<UnitCustomizationProvider, AssetsPreloader>();
    module.Add<UnitRendererController, UnitMaterialController>();
    module.Add<UnitConfigTypeIdProvider, UnitCustomTypeIdProvider>();
    module.Add<MergableSkin, SkinnedMeshPack, SkinnedMeshAvatar, UnitSkinnedMeshCombiner,
               UnitCombinedAvatarBonesProvider, UnitAvatarBones>();
    module.Add<UnitVisualOverrideMaterial, WeaponOverrideMaterial, BackpackOverrideMaterial>();
    module.Add<UnitSexProvider, UnitCanvasReference, UnitVisualProvider, SendPlayerPelvisPosition>();
    module.Add<LeftWeapon, RightWeapon, WeaponSlotMaterialController, BackpackSlotMaterialController>();
    AddUnitVisualLoading(module, BattleSystems());
    AddUnitVisualTransforms(module, BattleSystems());
    AddInCombatSystems(BattleSystems());
    AddHealQuestsDataSystems(BattleSystems());
    AddUnitNameSystems(BattleSystems());
    AddEquipmentVisualSystems(module, BattleSystems());
    AddAnimationControllers(module, BattleSystems());
    AddAnimationOverrides(module);
    AddAnimationLoaders(module);
    AddAnimationReactions(module);
    AddUnitTypeVisuals(module);
    AddPreloadAssetsSystems(BattleSystems());
    AddSlotLoaders(module);
}

} // namespace Orvane::Battle
