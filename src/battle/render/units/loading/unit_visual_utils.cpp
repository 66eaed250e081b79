/*
 * Makes the visual entity that stands between a unit or trap and its scene object, and swaps that
 * object when the sex changes. CompleteSpawnVisual creates the entity and links it with the unit
 * in both directions; UpdateVisual keeps the entity, so those links stay good, and replaces only
 * what hangs on it. Both go through AttachParts, which reads the parts from the current scene
 * object.
 */
#include "battle/render/units/loading/unit_visual_utils.h"

#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/render/presentation/rendering_state.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/animation/animator.h"
#include "platform/content/instantiate.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle::UnitVisualUtils {

namespace {

// The animator may sit anywhere below the visual, but the renderer controller is looked for on the
// visual itself. Either may be missing, and then the entity goes without that component. The parts
// are added, not overwritten, so a caller that reuses an entity removes the old ones first.
void AttachParts(Ecs::EntityManager& entities, Ecs::Entity visualEntity, SceneObject& visual) {
    entities.Add(visualEntity, Ref<Orvane::Transform>(&visual.GetTransform()));
    if (const Handle<Animation::Animator> animator = visual.GetComponentInChildren<Animation::Animator>(true)) {
        entities.Add(visualEntity, animator.Lock());
    }
    if (const Handle<UnitRendererController> renderers = visual.GetComponent<UnitRendererController>()) {
        entities.Add(visualEntity, renderers.Lock());
    }
}

} // namespace

Ecs::Archetype CreateUnitVisualArchetype() {
    return Ecs::ArchetypeOf<MoveSpeedParameter, CurrentMoveData, CurrentInCombatState, RenderingEnabled, SexParameter,
                            UnitReference>();
}

Ecs::Archetype CreateTrapVisualArchetype() {
    return Ecs::ArchetypeOf<RenderingEnabled, UnitReference>();
}

Ecs::Entity CompleteSpawnVisual(Ecs::EntityManager& entities, const Ecs::Archetype& archetype, SceneObject& visual,
                                Orvane::Transform& root, Ecs::Entity unit, std::optional<State::Sex> sex) {
    // The parent is set before the group is looked up below: that search climbs through the
    // parents, and only by way of the root can it reach the unit's group.
    visual.SetParent(&root, true);
    visual.SetActive(true);
    const Ecs::Entity visualEntity = entities.CreateEntity(archetype);
    entities.SetName(visualEntity, fmt::format("Visual{0}: {1}", visual.Name(), unit.Index));
    AttachParts(entities, visualEntity, visual);
    // The visual's own group when its renderer controller has one, else the unit's.
    entities.Add(visualEntity, UnitVisualGroupReference{visual.GetComponentInParents<GroupComponent>(true)});
    // The trap archetype has no SexParameter, so a sex passed along with it is dropped here.
    if (sex && entities.Has<SexParameter>(visualEntity)) {
        entities.Set(visualEntity, SexParameter{*sex});
    }
    entities.Set(visualEntity, UnitReference{unit});
    entities.Add(unit, UnitVisualReference{visualEntity});
    entities.Add<Ecs::LinkedEntity>(unit);
    entities.Write<Ecs::LinkedEntity>(unit).Add({visualEntity});
    return visualEntity;
}

void UpdateVisual(Ecs::EntityManager& entities, const SceneObject& blueprint, Ecs::Entity unit, State::Sex sex,
                  Ecs::Entity root, Ecs::Entity visualEntity) {
    // Reads the sex without asking whether there is one, so the entity must come from the unit
    // archetype. For an unchanged sex nothing is destroyed or copied.
    if (entities.Get<SexParameter>(visualEntity).Value == sex) {
        return;
    }
    // The old object goes at once, before the copy is made, so that the two bodies never hang
    // under the root together.
    if (const auto* old = entities.Find<Orvane::Transform>(visualEntity)) {
        old->Owner().DestroyNow();
    }
    const Handle<SceneObject> visual = Orvane::Instantiate(blueprint, entities.Get<Orvane::Transform>(root));
    visual->SetActive(true);
    // All three are taken off before AttachParts runs. Otherwise a new visual without an animator
    // or a renderer controller would leave the entity with the one of the destroyed object.
    entities.Remove<Animation::Animator>(visualEntity);
    entities.Remove<UnitRendererController>(visualEntity);
    entities.Remove<Orvane::Transform>(visualEntity);
    AttachParts(entities, visualEntity, *visual);
    entities.Set(visualEntity, SexParameter{sex});
    entities.Set(unit, UnitVisualReference{visualEntity});
}

// Asking for write access is enough to count as a change, so nothing is assigned and the values
// stay. UpdateVisual does not call this itself, and a fresh copy of the blueprint has not been
// given the unit's equipment yet. Presets that the unit lacks are passed over.
void TriggerUpdateVisualSystems(Ecs::EntityManager& entities, Ecs::Entity unit) {
    if (entities.Has<Rules::ArmorPreset>(unit)) {
        entities.Write<Rules::ArmorPreset>(unit);
    }
    if (entities.Has<Rules::WeaponPreset>(unit)) {
        entities.Write<Rules::WeaponPreset>(unit);
    }
    if (entities.Has<Rules::BackpackPreset>(unit)) {
        entities.Write<Rules::BackpackPreset>(unit);
    }
}

} // namespace Orvane::Battle::UnitVisualUtils
