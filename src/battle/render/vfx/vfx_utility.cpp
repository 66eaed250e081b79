/*
 * Takes an effect from VFXPool, places it and, in the entity variants, ties it to an ECS entity.
 * The blueprint path does all of this in one call, while the reference path waits for loading and
 * so has to check the world and the entity afterwards. The entity stores the use count seen when
 * the two were joined, and FindEffect compares that count on each lookup, so an effect that the
 * pool has passed on is no longer found.
 */
#include "battle/render/vfx/vfx_utility.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/vfx_pool.h"
#include "core/content/content_extensions.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle::VFXUtility {

Handle<VFXEffect> CreateVFX(const Ref<SceneObject>& blueprint, const VFXCreateParameters& parameters) {
    // With no parent and the world position kept, the instance lands in the pool's active
    // container, where ResetActiveEffects can reach it.
    const Handle<SceneObject> instance = VFXPool::Instance().Get(blueprint, {}, true);
    return SetupVFX(*instance, parameters);
}

void CreateVFX(const AssetReference& reference, const VFXCreateParameters& parameters) {
    CreateVFXAsync(reference, parameters);
}

Task<Handle<VFXEffect>> CreateVFXAsync(AssetReference reference, VFXCreateParameters parameters) {
    const Handle<SceneObject> instance = co_await VFXPool::Instance().GetAsync(reference, {}, true);
    co_return SetupVFX(*instance, parameters);
}

Handle<VFXEffect> SetupVFX(SceneObject& instance, const VFXCreateParameters& parameters) {
    const Handle<VFXEffect> effect = instance.GetComponent<VFXEffect>();
    if (!effect) {
        return {};
    }
    // Placement comes before the parameters, so the effect is already in position when they reach
    // it.
    instance.GetTransform().SetPositionAndRotation(parameters.Position, parameters.Rotation);
    effect->SetVfxEffectParameters(parameters.VFXEffectParameters);
    effect->SetLifetimeParameters(parameters.LifetimeParameters);
    return effect;
}

AssetReference GetVFXRef(const VFXAssetReferencePack* pack, State::Sex sex) {
    if (!pack) {
        return {};
    }
    return sex == State::Sex::Male ? pack->MaleVFXPath : pack->FemaleVFXPath;
}

Handle<VFXEffect> GetVFX(const VFXEffectPack& pack, State::Sex sex) {
    return sex == State::Sex::Male ? pack.MaleVFX : pack.FemaleVFX;
}

VFXSourceType GetVfxSource(const UnitStates& states, const Relay::NetworkObjectId& unitId,
                           const Relay::NetworkObjectId& playerId) {
    UnitState state;
    // An unknown id ends here before any comparison, so even the local player counts as Undefined
    // until its state is present.
    if (!states.TryGetValue(unitId, state)) {
        return VFXSourceType::Undefined;
    }
    if (!state.IsPlayer) {
        return VFXSourceType::EnemyOrTrap;
    }
    return unitId == playerId ? VFXSourceType::SelfPlayer : VFXSourceType::OtherPlayer;
}

std::vector<Ecs::ComponentType> CreateVFXArchetype() {
    return {Ecs::ComponentType::Of<Ecs::LocalTransform>()};
}

Ecs::Entity CreateEntity(Ecs::EntityManager& entities, std::span<const Ecs::ComponentType> archetype,
                         const std::string& name) {
    const Ecs::Entity entity = entities.CreateEntity(archetype);
    entities.SetName(entity, name);
    return entity;
}

Ecs::Entity CreateVFXEntity(Ecs::World& world, std::span<const Ecs::ComponentType> archetype, const std::string& name,
                            const AssetReference& reference, const VFXCreateParameters& parameters) {
    const Ecs::Entity entity = CreateEntity(world, archetype, name);
    // The task runs on by itself and takes copies of the reference and parameters, since the
    // caller's may be gone by the time loading ends. Until it finishes, FindEffect returns null
    // for this entity.
    SetupVFXEntityAsync(Ref<Ecs::World>(&world), entity, reference, parameters);
    return entity;
}

Ecs::Entity CreateVFXEntity(Ecs::World& world, std::span<const Ecs::ComponentType> archetype, const std::string& name,
                            const Ref<SceneObject>& blueprint, const VFXCreateParameters& parameters) {
    const Ecs::Entity entity = CreateEntity(world, archetype, name);
    SetupVFXEntity(world, entity, blueprint, parameters);
    return entity;
}

void SetupVFXEntity(Ecs::World& world, Ecs::Entity entity, const Ref<SceneObject>& blueprint,
                    const VFXCreateParameters& parameters) {
    // Checked before CreateVFX, so no effect is taken from the pool for a world that is gone.
    if (!world.IsCreated()) {
        return;
    }
    SetupVFXEffectEntity(world, entity, CreateVFX(blueprint, parameters), parameters);
}

Task<> SetupVFXEntityAsync(Ref<Ecs::World> world, Ecs::Entity entity, AssetReference reference,
                           VFXCreateParameters parameters) {
    const Handle<VFXEffect> effect = co_await CreateVFXAsync(reference, parameters);
    if (!world->IsCreated()) {
        co_return;
    }
    SetupVFXEffectEntity(*world, entity, effect, parameters);
}

void SetupVFXEffectEntity(Ecs::World& world, Ecs::Entity entity, const Handle<VFXEffect>& effect,
                          const VFXCreateParameters& parameters) {
    if (!effect) {
        return;
    }
    // The entity can disappear while its blueprint loads; no entity would then hold the effect, so
    // it is disposed of here.
    if (!world.Exists(entity)) {
        effect->Destroy();
        return;
    }
    world.Add(entity, Ref<Transform>(&effect->GetTransform()));
    world.Add(entity, Ref<VFXEffect>(effect.Get()));
    // If the count is 4 here and the effect later reads 5, FindEffect treats it as someone else's
    // and returns null.
    world.Add(entity, VFXEffectUse{effect->UseCount()});
    world.Set(entity, Ecs::LocalTransform{parameters.Position, parameters.Rotation, 1});
}

VFXEffect* FindEffect(const Ecs::EntityManager& entities, Ecs::Entity entity) {
    if (!entities.Exists(entity)) {
        return nullptr;
    }
    VFXEffect* effect = entities.Find<VFXEffect>(entity);
    const VFXEffectUse* use = entities.Find<VFXEffectUse>(entity);
    if (!effect || !use || use->Use != effect->UseCount()) {
        return nullptr;
    }
    return effect;
}

Transform* FindEffectTransform(const Ecs::EntityManager& entities, Ecs::Entity entity) {
    // The stored transform belongs to the pooled object and can outlast this use of it, so it is
    // given out only if the effect check passes.
    if (!FindEffect(entities, entity)) {
        return nullptr;
    }
    return entities.Find<Transform>(entity);
}

} // namespace Orvane::Battle::VFXUtility
