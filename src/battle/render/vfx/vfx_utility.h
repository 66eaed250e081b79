#pragma once

#include <string>
#include <vector>

#include "battle/render/vfx/vfx_effect.h"
#include "platform/base/async/task.h"
#include "platform/base/math/vector.h"
#include "platform/content/asset_reference.h"
#include "platform/ecs/component_type.h"
#include "platform/ecs/declarations.h"
#include "platform/ecs/entity.h"
#include "state/player/sex.h"

namespace Orvane::Relay {
class NetworkObjectId;
}

namespace Orvane::Battle {

class UnitStates;
struct VFXAssetReferencePack;

struct VFXCreateParameters {
    Vector3 Position{};
    Quaternion Rotation{1, 0, 0, 0};
    VFXLifetimeParameters LifetimeParameters;
    VFXEffectParameters VFXEffectParameters;
};

// The use of a pooled effect that an entity shows. An effect that has been handed to someone else since is no
// longer this entity's, and the entity lets go of it.
struct VFXEffectUse {
    int Use = 0;
};

// Takes effects from the pool, places them and sets them up, optionally behind an entity that follows them.
namespace VFXUtility {

// Placed, set up and (unless told otherwise) playing when it returns; null for a blueprint without a VFXEffect.
Handle<VFXEffect> CreateVFX(const Ref<SceneObject>& blueprint, const VFXCreateParameters& parameters);
// Fire and forget.
void CreateVFX(const AssetReference& reference, const VFXCreateParameters& parameters);
Task<Handle<VFXEffect>> CreateVFXAsync(AssetReference reference, VFXCreateParameters parameters);
Handle<VFXEffect> SetupVFX(SceneObject& instance, const VFXCreateParameters& parameters);

// The male path for Male, the female one for any other sex; none for an absent pack.
AssetReference GetVFXRef(const VFXAssetReferencePack* pack, State::Sex sex);
Handle<VFXEffect> GetVFX(const VFXEffectPack& pack, State::Sex sex);
// Undefined for a unit that the screens do not know; SelfPlayer for the local player, OtherPlayer for another player,
// EnemyOrTrap for the rest.
VFXSourceType GetVfxSource(const UnitStates& states, const Relay::NetworkObjectId& unitId,
                           const Relay::NetworkObjectId& playerId);

std::vector<Ecs::ComponentType> CreateVFXArchetype();
Ecs::Entity CreateEntity(Ecs::EntityManager& entities, std::span<const Ecs::ComponentType> archetype,
                         const std::string& name);
// Returns the entity at once; the effect comes once its blueprint has loaded.
Ecs::Entity CreateVFXEntity(Ecs::World& world, std::span<const Ecs::ComponentType> archetype, const std::string& name,
                            const AssetReference& reference, const VFXCreateParameters& parameters);
Ecs::Entity CreateVFXEntity(Ecs::World& world, std::span<const Ecs::ComponentType> archetype, const std::string& name,
                            const Ref<SceneObject>& blueprint, const VFXCreateParameters& parameters);
void SetupVFXEntity(Ecs::World& world, Ecs::Entity entity, const Ref<SceneObject>& blueprint,
                    const VFXCreateParameters& parameters);
Task<> SetupVFXEntityAsync(Ref<Ecs::World> world, Ecs::Entity entity, AssetReference reference,
                           VFXCreateParameters parameters);
void SetupVFXEffectEntity(Ecs::World& world, Ecs::Entity entity, const Handle<VFXEffect>& effect,
                          const VFXCreateParameters& parameters);

// The effect that the entity shows, while it is still the entity's use of it.
VFXEffect* FindEffect(const Ecs::EntityManager& entities, Ecs::Entity entity);
Transform* FindEffectTransform(const Ecs::EntityManager& entities, Ecs::Entity entity);

} // namespace VFXUtility

} // namespace Orvane::Battle
