/*
 * Puts a unit type's look on the unit's scene object: a rim of light on its body and a mark on the
 * ground, plus the weapon its blueprint names. The first two take the type id from the group's
 * provider and look up its entry in UnitTypeVisualRegistry. The rim is worked out anew whenever
 * the type or the meshes change, while the ground mark is loaded once and afterwards follows the
 * Dead component. The weapon part is independent of the type: it resolves its config at the start
 * and sends it into the unit's group, then sends it again on resurrection.
 */
#include <functional>
#include <optional>
#include <unordered_set>

#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/vfx/markers/emission.h"
#include "core/container/object_component.h"
#include "core/content/content_extensions.h"
#include "platform/animation/tween.h"
#include "platform/base/math/bounds.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

// While it is defined in a unit's group, the unit keeps its materials as they are, whatever its type.
class UnitTypeFresnelDisabled final : public AutoDefineComponent {};

// Gives a unit the rim of light of its type, on its body and not on what it carries.
class UnitTypeFresnelController final : public ObjectComponent {
    // FresnelId and RimLightId are vectors that pack several settings each, so the order of the
    // numbers in Apply is part of the contract with the shaders.
    inline static const Render::PropertyId FresnelId{"_Fresnel"};
    inline static const Render::PropertyId FresnelColor1Id{"_FresnelColor1"};
    inline static const Render::PropertyId FresnelColor2Id{"_FresnelColor2"};
    inline static const Render::PropertyId RimLightId{"_RimLight"};
    inline static const Render::PropertyId FresnelKeyword{"_FRESNEL"};
    inline static const Render::PropertyId RimLightKeyword{"_RIMLIGHT_FRESNEL"};

    // The slot transforms have to be known before InitializeFresnel runs, because CollectRenderers
    // asks IsInSlot about every renderer. With an empty set, the weapons and gear under the slots
    // would count as body and get the rim too.
    void Init() override {
        for (const Handle<IUnitSlotPart>& slot : GetComponentsInChildren<IUnitSlotPart>(true)) {
            if (const auto component = slot.As<Component>()) {
                slotPartTransforms.insert(&component->GetTransform());
            }
        }
        InitializeFresnel();
    }

    // Start, a change of type and a change of meshes all end up here, so it must be repeatable: it
    // replaces the settings, collects the renderers afresh and overwrites the material values
    // instead of adding to them.
    void InitializeFresnel() {
        const UnitTypeVisualEntry* entry = unitTypeVisualRegistry->TryGet(unitTypeIdProvider->UnitTypeId());
        if (!entry) {
            return;
        }
        if (!entry->FresnelSettings.IsEnabled) {
            // A unit that changes type, as a party member who leaves, loses the rim of the old one.
            if (settings) {
                // RemoveRim reads no settings, so they can be cleared first. It works on the
                // renderers of the last CollectRenderers, which are the ones that were given the
                // rim.
                settings.reset();
                RemoveRim();
            }
            return;
        }
        // Settings come first and renderers second, because Apply returns without settings, and
        // both its height and its materials come from the collected list.
        settings = entry->FresnelSettings;
        CollectRenderers();
        Apply();
    }

    // Climbs from the given transform towards this component's own and stops before it, so a slot
    // part on the unit's own object doesn't make the whole body count as carried. For body / hand
    // slot / weapon, a renderer on the weapon meets the hand slot on its second step and yields
    // true, while one on the body reaches the top and yields false.
    bool IsInSlot(const Orvane::Transform& transform) const {
        const Orvane::Transform& own = GetTransform();
        for (const Orvane::Transform* at = &transform; at && at != &own; at = at->ParentTransform()) {
            if (slotPartTransforms.contains(at)) {
                return true;
            }
        }
        return false;
    }

    void CollectRenderers() {
        skinnedMeshRenderers.clear();
        for (const auto& renderer : GetComponentsInChildren<Render::SkinnedMeshRenderer>(true)) {
            if (!IsInSlot(renderer->GetTransform())) {
                skinnedMeshRenderers.push_back(renderer);
            }
        }
    }

    float MeasureHeight() const {
        // The box starts as a point at the unit's position, so the height is counted from there
        // even if no mesh reaches down to it. With the unit at y = 0 and one mesh from 0.25 to
        // 1.75, the result is 1.75 and not 1.5. Without a living renderer it is 0.
        Bounds bounds = Bounds::FromSize(GetTransform().Position(), Vector3(0));
        for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
            if (renderer) {
                const Bounds world = renderer->WorldBounds();
                // Hands the box its own x and z back, so that it grows along y alone.
                bounds.Include(Bounds::FromCorners({bounds.Min().x, world.Min().y, bounds.Min().z},
                                                   {bounds.Max().x, world.Max().y, bounds.Max().z}));
            }
        }
        return bounds.Size().y;
    }

    // Writes the current settings to the body materials. The height is taken once, before the
    // loop, so all materials of the unit share one scale even when the body is made of several
    // meshes.
    void Apply() {
        if (!settings) {
            return;
        }
        const float maxHeight = isCustomMaxHeight ? customMaxHeight : MeasureHeight();
        const bool isRimLight = settings->Type == FresnelType::RimLight;
        ForEachFresnelMaterial([&](Render::Material& material) {
            // The two keywords exclude each other and both are written each time, so a change from
            // one fresnel type to the other also switches the old one off.
            material.SetKeyword(RimLightKeyword, isRimLight);
            material.SetKeyword(FresnelKeyword, !isRimLight);
            material.SetVector(FresnelId,
                               {settings->Strength, settings->BaseColorStrength, 0, settings->AlphaStrength});
            material.SetColor(FresnelColor1Id, settings->OuterColor);
            material.SetColor(FresnelColor2Id, settings->InnerColor);
            // The first number turns the offset from a share of the height into a length: a height
            // of 2 and an offset of 0.25 give 0.5. The full height follows it, so tall and short
            // units get a rim in the same proportion.
            material.SetVector(RimLightId,
                               {maxHeight * settings->RimLightOffset, maxHeight, settings->RimLightYDirectionMultiplier,
                                settings->RimLightZDirectionMultiplier});
        });
    }

    void RemoveRim() const {
        ForEachFresnelMaterial([](Render::Material& material) {
            material.SetKeyword(RimLightKeyword, false);
            material.SetKeyword(FresnelKeyword, false);
        });
    }

    // The body's materials of the fresnel shaders, as the renderer's own. The other materials of a renderer stay the
    // objects they are: an effect's material laid over the body is known by what it is.
    void ForEachFresnelMaterial(const std::function<void(Render::Material&)>& change) const {
        for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
            if (!renderer) {
                continue;
            }
            for (std::size_t index = 0; index < renderer->SharedMaterials().size(); ++index) {
                const Ref<Render::Material>& material = renderer->SharedMaterials()[index];
                // The test reads the shared material, so OwnMaterialAt is asked for the matching
                // indices alone and the others keep their shared object.
                if (material && EmissionUtils::IsFresnelShader(*material)) {
                    change(*renderer->OwnMaterialAt(index));
                }
            }
        }
    }

    void OnMeshesUpdated(const UnitMeshesUpdated&) {
        // A unit without a rim has nothing to carry over to its new meshes. One with a rim needs
        // its renderers collected again, since the new ones aren't in the list yet, and its height
        // may differ.
        if (settings) {
            InitializeFresnel();
        }
    }

    void OnUnitTypeIdChanged(const UnitTypeIdChanged&) { InitializeFresnel(); }

    Need<IUnitTypeIdProvider> unitTypeIdProvider;
    Need<UnitTypeVisualRegistry> unitTypeVisualRegistry;
    Not<UnitTypeFresnelDisabled> unitTypeFresnelDisabled;
    bool isCustomMaxHeight = false;
    float customMaxHeight = 0;
    // The handles can outlive their renderers between two collections, so each loop over them
    // tests the handle first.
    std::vector<Handle<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::optional<FresnelSettings> settings;
    // Filled in Init and used for comparing addresses; the pointers are never dereferenced.
    std::unordered_set<const Orvane::Transform*> slotPartTransforms;

    ORVANE_FIELDS(unitTypeIdProvider, unitTypeVisualRegistry, unitTypeFresnelDisabled, isCustomMaxHeight,
                  customMaxHeight)
    ORVANE_HANDLERS(OnMeshesUpdated, OnUnitTypeIdChanged)
};

// The mark of a unit's type on the ground under it, which shrinks away when the unit dies.
class UnitVisualMarkerController final : public ObjectComponent {
    void Init() override {
        const UnitTypeVisualEntry* entry = unitTypeVisualRegistry->TryGet(unitTypeIdProvider->UnitTypeId());
        if (entry && Core::ContentExtensions::IsKeyValid(entry->Marker)) {
            loading = Load(entry->Marker);
        }
    }

    // The reference is taken by value because the routine goes on after Init has returned, and the
    // copy lives in the routine's own frame.
    Routine Load(AssetReference reference) {
        const Ref<SceneObject> blueprint =
            co_await Core::ContentExtensions::LoadAssetSafeWithGCAsync<SceneObject>(reference);
        const Handle<SceneObject> instance = Instantiate(*blueprint, Owner());
        marker = &instance->GetTransform();
        // The unit may have died during the load, when OnDeath found no marker to shrink. A marker
        // that arrives then starts at scale 0 and waits for OnRespawn to show it.
        marker->SetLocalScale(Vector3(dead ? 0 : markerScale));
    }

    void OnDeath(const Dead&) {
        if (marker) {
            // A tween that is still running would go on writing the same scale, so it is stopped
            // before the next one takes its place.
            shrinking.Stop();
            shrinking = Animation::Tween::Scale(marker, 0, 1);
        }
    }

    // Takes the same Dead as OnDeath but is bound to OnUndefined, so it runs when Dead leaves the
    // group. The tween is stopped first, or it could go on shrinking the marker after the scale is
    // restored. If the marker is still loading there is nothing to restore, and Load will give it
    // the full scale.
    void OnRespawn(const Dead&) {
        shrinking.Stop();
        if (marker) {
            marker->SetLocalScale(Vector3(markerScale));
        }
    }

    Need<IUnitTypeIdProvider> unitTypeIdProvider;
    Need<UnitTypeVisualRegistry> unitTypeVisualRegistry;
    Optional<Dead> dead;
    float markerScale = 0.33f;
    Handle<Orvane::Transform> marker;
    Routine loading;
    Animation::Tween shrinking;

    ORVANE_FIELDS(unitTypeIdProvider, unitTypeVisualRegistry, dead, markerScale)
    ORVANE_HANDLERS((OnDeath, OnDefined), (OnRespawn, OnUndefined))
};

// Arms a unit whose weapon its blueprint names, and arms it again when it comes back to life.
class SetWeaponVisualController final : public ObjectComponent {
    void Init() override {
        // Looked up once and kept, so that a resurrection sends the same config without another
        // lookup. The field is left out of ORVANE_FIELDS because it is derived from weaponId.
        weaponVisualConfig = weaponVisualRegistry->Get(weaponId);
        SendWeapons();
    }

    void OnResurrected(const Resurrect&) { SendWeapons(); }

    void SendWeapons() {
        Send<UnitGroup>(UpdateUnitWeapons::WithValues(weaponId, weaponVisualConfig, rarityType, damageTypeId));
    }

    Need<WeaponVisualRegistry> weaponVisualRegistry;
    Core::WeaponId weaponId;
    Core::RarityType rarityType = Core::RarityType::Common;
    Core::DamageTypeId damageTypeId;
    WeaponVisualEntry weaponVisualConfig;

    ORVANE_FIELDS(weaponVisualRegistry, weaponId, rarityType, damageTypeId)
    ORVANE_HANDLERS(OnResurrected)
};

} // namespace

void AddUnitTypeVisuals(Module& module) {
    module.Add<UnitTypeFresnelDisabled, UnitTypeFresnelController, UnitVisualMarkerController,
               SetWeaponVisualController>();
}

} // namespace Orvane::Battle
