/*
 * Enters the effect code into the program in three steps: types into the module, then a
 * configuration registry, then the battle systems. It is one straight pass without branches or
 * state of its own; the results go into the module it is given or into the registry that
 * BattleSystems() returns. Types travel as template arguments, so each name must be declared by a
 * header included above, and a new type needs both its include and a place in a list.
 */
#include "battle/render/vfx/module.h"

#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/attack_providers.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/vfx/attacks/damage_effects.h"
#include "battle/render/vfx/attacks/damage_flash.h"
#include "battle/render/vfx/attacks/weapon_attack_vfx_emitter.h"
#include "battle/render/vfx/danger_warning.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/effects/systems/module.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/generated_mesh_elements.h"
#include "battle/render/vfx/markers/emission.h"
#include "battle/render/vfx/markers/rarity_material_override_controller.h"
#include "battle/render/vfx/materials/gui_material_writers.h"
#include "battle/render/vfx/materials/material_animation_proxy.h"
#include "battle/render/vfx/materials/material_property_overrides.h"
#include "battle/render/vfx/materials/tamsfell_shaders.h"
#include "battle/render/vfx/posteffects/highlight.h"
#include "battle/render/vfx/preview_bench.h"
#include "battle/render/vfx/skill/skill_vfx_components.h"
#include "battle/render/vfx/skill/systems/module.h"
#include "battle/render/vfx/units/bone_elements.h"
#include "battle/render/vfx/units/slot_material_elements.h"
#include "battle/render/vfx/units/unit_bound_elements.h"
#include "battle/render/vfx/units/unit_state_vfx_controllers.h"
#include "battle/render/vfx/vfx_element.h"
#include "battle/render/vfx/vfx_pool.h"
#include "configuration/registry/registration.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/types/registry.h"
#include "platform/render/camera_rig.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::Battle {

// Borrows the module by reference for the length of the call and returns nothing, so the caller
// gets no result to check. The split into many Add calls only groups the types by subject: each
// call works on the same module and passes no values, just types.
void RegisterVFXTypes(Module& module) {
    module.Add<VFXEffect, RadialMarkerVFX, VFX, VFXPool, VFXResetActiveEffectController, PoolManager>();
    module.Add<VFXElement, VFXElementMesh, VFXElementParticle, VFXParticleLifeTimeSetter, VFXPlayPeriodically,
               VFXShakeCamera, VFXElementParticlesReset, VFXPlayParticles>();
    // Lists the elements, not the shapes: RadialAreaMesh, RadialMeshDeformer and the other
    // IMeshGenerator structs appear in none of these calls.
    module.Add<VFXElementGeneratedMesh, VFXElementRadialArea, VFXElementRadialBorder, VFXElementRadialMeshDeformer,
               VFXElementForwardRectMeshGenerator, VFXElementRadialMeshParticles, VFXElementSkinnedMesh, RadialVFX>();
    // HighlightedObject is entered here, apart from the three silhouette components near the end
    // of the function.
    module.Add<MaterialAnimationProxy, FogMaterialPropertyOverride, MagmaMaterialPropertiesOverride,
               ClamSineAnimatedParameterOverride, SendObjectPosition, VFXParticleSystemCenter, LightningBoltVFX,
               LookAtUp, VFXElementParentComponent, FillObstacle, Face2Camera, HighlightedObject>();
    module.Add<PlayerAimRangeVFXAuthoring, VFXPreviewBench, DangerWarningKeepOut>();
    module.Add<GUI_IconHighlightMaterialController, GUI_IconHighlight_RarityUpgradePropertiesOverride,
               GUI_LootboxBackgroundMaterialController, GUI_PolarDistortionPropertiesOverride,
               GUI_PolarProceduralPropertiesOverride, GUI_PolarProceduralTextureHalfGradientPropertiesOverride,
               GUI_ProceduralTextureHalfGradientPropertiesOverride, GUI_RingPropertiesOverride,
               GUI_RoundHolePropertiesOverride, GraphicGradient, GUI_HighlightControllerVFX>();
    module.Add<EnergyShieldVFXController, KnockdownVFXController, DeathVFXController, PhantomVanishVFXController>();
    module.Add<VFXElementWeaponSlotParentComponent, VFXElementSetMaterial, VFXElementMuzzleFlashEmitter,
               VFXElementEquipWeaponVisual, VFXElementSetWeaponEmission>();
    module.Add<VFXElementWeaponOverrideSlotMaterials, VFXElementBackpackOverrideSlotMaterials,
               VFXElementUnitVisualOverrideSlotMaterials>();
    // VFXElementSetMuzzleFlash, VFXElementMuzzleFlashEmitter and VFXMuzzleFlash are three separate
    // types in three different lists; check the full name before moving or removing one.
    module.Add<VFXElementBoneParentComponent, VFXElementBoneStartPointOffsetComponent, VFXElementSetMuzzleFlash>();
    module.Add<VFXExplosionElement, VFXSmokeElement, VFXBulletShellsElement, VFXRadioactiveFireElement,
               SplashDamageFirearmsVFX, MuzzlePoint, VFXMuzzleFlash, MuzzleFlashFX, ProjectileAttackVFXController,
               VFXBillBoard, TransformFollowerVFX, DelaySelfDestroyer, ZombieSplatVFX>();
    module.Add<InjuredBloodFX, BloodStainFX, BloodVfxEmitter, DamageStrikeFX>();
    module.Add<DamageFlashSettings, DamageFlashSettingsController, DamageFlash, RelativeScaleDamping>();
    module.Add<WeaponAttackVFXEmitter>();
    module.Add<ObjectEmissionTypeProvider, EmissionConfigProvider, ObjectEmissionController,
               RarityMaterialOverrideController>();
    // HighlightBehindObstaclesPass is left out because it is no component: the feature holds it by
    // value and calls it directly.
    module.Add<HighlightBehindObstaclesFeature, HighlightColorController, HighlightEnableController>();

    // The prefix and both names are plain strings with no tie to the class name, so renaming
    // EffectVisualConfigRegistry leaves them unchanged, and a misspelt one still compiles.
    Configuration::PackageRegistries(module, "battle.render")
        .Add<EffectVisualConfigRegistry>("effects", "EffectVisual");

    // Bound by reference so that both calls below fill the registry that BattleSystems() returns;
    // a local copy would be gone when the function ends.
    SystemRegistry& systems = BattleSystems();
    // Effect systems are added before skill systems. Keep that order unless the registry is known
    // to ignore it.
    AddEffectVFXSystems(systems);
    AddSkillVFXSystems(systems);
}

} // namespace Orvane::Battle
