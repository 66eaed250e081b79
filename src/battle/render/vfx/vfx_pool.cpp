/*
 * Keeps copies of scene blueprints for reuse through two separate schemes. VFXPool finds a
 * blueprint's pool by the blueprint's address, and a second map from instance to that address
 * shows Return which pool a copy belongs to. PoolManager finds a BlueprintPool by the blueprint's
 * name, so copies have to carry that name while they are in use. Idle copies wait under a
 * container and are reparented when handed out. Both entry points are held in ProcessState:
 * VFXPool builds itself on first use, while PoolManager must be initialised first.
 */
#include "battle/render/vfx/vfx_pool.h"

#include <algorithm>

#include "battle/render/vfx/vfx_effect.h"
#include "core/content/content_extensions.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

struct VFXPoolInstance {
    Handle<VFXPool> instance;
};

} // namespace

// Builds the two containers on the first call and returns the same component afterwards. The
// inactive container is switched off before any copy is put under it.
VFXPool& VFXPool::Instance() {
    VFXPoolInstance& state = ProcessState::Get<VFXPoolInstance>();
    if (!state.instance) {
        const Handle<SceneObject> root = SceneObject::Create("VFXPool", VFX::Instance());
        const Handle<SceneObject> inactive = SceneObject::Create("InactivePool", root);
        inactive->SetActive(false);
        const Handle<SceneObject> active = SceneObject::Create("ActivePool", root);
        state.instance = root->AddComponent<VFXPool>();
        state.instance->inactivePool = inactive;
        state.instance->activePool = active;
    }
    return *state.instance;
}

bool VFXPool::IsExists() {
    return static_cast<bool>(ProcessState::Get<VFXPoolInstance>().instance);
}

Transform& VFXPool::ActivePool() const {
    return activePool->GetTransform();
}

Transform& VFXPool::InactivePool() const {
    return inactivePool->GetTransform();
}

const LimitedObjectPool<Handle<SceneObject>>* VFXPool::PoolOf(const SceneObject& blueprint) const {
    const auto found = pools.find(&blueprint);
    return found == pools.end() ? nullptr : &found->second->Pool;
}

// Registers a pool whose callbacks keep instanceToKeyMap and the containers in step. With
// prewarmCount 3 the create callback runs three times inside the LimitedObjectPool constructor,
// before the entry is in pools, so it may rely only on inactivePool and instanceToKeyMap. The
// returned reference stays valid when the map grows, because the map holds a pointer to the entry.
VFXPool::BlueprintPool& VFXPool::CreatePool(const Ref<SceneObject>& blueprint, int prewarmCount) {
    const Handle<VFXPool> self = this;
    const SceneObject* key = blueprint.Get();
    auto create = [self, key, blueprint]() -> Handle<SceneObject> {
        const Handle<SceneObject> instance = Orvane::Instantiate(*blueprint, self->inactivePool);
        self->instanceToKeyMap[instance.Get()] = key;
        return instance;
    };
    auto get = [](Handle<SceneObject>& instance) {
        if (instance) {
            instance->SetActive(true);
        }
    };
    auto release = [self](Handle<SceneObject>& instance) {
        if (instance) {
            instance->SetActive(false);
            instance->SetParent(self->inactivePool, true);
        }
    };
    auto pool = std::make_unique<BlueprintPool>(BlueprintPool{
        blueprint, LimitedObjectPool<Handle<SceneObject>>(create, get, release, prewarmCount, MaxPoolCapacity)});
    BlueprintPool& created = *pool;
    pools.emplace(key, std::move(pool));
    return created;
}

Handle<SceneObject> VFXPool::Get(const Ref<SceneObject>& blueprint, const Handle<Transform>& parent,
                                 bool worldPosStays) {
    return GetFromPool(blueprint, parent, worldPosStays);
}

Handle<SceneObject> VFXPool::GetFromPool(const Ref<SceneObject>& blueprint, const Handle<Transform>& parent,
                                         bool worldPosStays) {
    // A blueprint first seen here gets 3 copies ahead. More are made on demand until 32 are out,
    // and a 33rd request takes the one handed out longest ago.
    auto found = pools.find(blueprint.Get());
    BlueprintPool& pool = found == pools.end() ? CreatePool(blueprint, DefaultPoolCapacity) : *found->second;
    const Handle<SceneObject> instance = pool.Pool.Get();
    if (worldPosStays || !parent) {
        instance->SetParent(activePool, worldPosStays);
    } else {
        instance->SetParent(*parent, false);
    }
    return instance;
}

Task<Handle<SceneObject>> VFXPool::GetAsync(AssetReference reference, Handle<Transform> parent, bool worldPosStays) {
    const Ref<SceneObject> blueprint = co_await Core::ContentExtensions::LoadAssetSafeAsync<SceneObject>(reference);
    co_await AddToPoolAsync(blueprint);
    co_return GetFromPool(blueprint, parent, worldPosStays);
}

Task<> VFXPool::AddToPoolAsync(Ref<SceneObject> blueprint) {
    // The pool is registered before the first wait below, so a second call for the same blueprint
    // returns here while copies are still being made. GetAsync then goes on and has a copy created
    // on demand.
    if (pools.contains(blueprint.Get())) {
        co_return;
    }
    BlueprintPool& pool = CreatePool(blueprint, 0);
    const Handle<VFXEffect> effect = blueprint->GetComponent<VFXEffect>();
    if (!effect) {
        throw InvalidOperationException("VFX blueprint {0} has no VFXEffect", blueprint->Name());
    }
    const int expected = effect->ExpectedInstances();
    const auto copies = co_await InstantiateAsync(*blueprint, SceneParent(inactivePool), expected);
    // These copies did not come from the create callback, so they are entered in the map here;
    // without that, Return would reject them. Release then files each as idle and deactivates it.
    for (const Handle<SceneObject>& copy : copies) {
        instanceToKeyMap[copy.Get()] = blueprint.Get();
        pool.Pool.Release(copy);
    }
}

void VFXPool::Return(SceneObject& instance) {
    const auto found = instanceToKeyMap.find(&instance);
    if (found == instanceToKeyMap.end()) {
        Log::Error("Object {0} was not previously pooled", instance.Name());
        return;
    }
    pools.at(found->second)->Pool.Release(Handle<SceneObject>(&instance));
}

void VFXPool::ResetActiveEffects() {
    // ReturnToPool may move a child out of the container, so the loop walks a snapshot. Effects
    // attached to another parent are not reached.
    const std::vector<Handle<SceneObject>> children = activePool->ChildrenSnapshot();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!*child) {
            continue;
        }
        if (const Handle<IPoolable> poolable = (*child)->GetComponent<IPoolable>()) {
            poolable->ReturnToPool();
        }
    }
}

BlueprintPool::BlueprintPool(Handle<GroupComponent> blueprint, int startCapacity, Handle<Transform> root)
    : blueprint(std::move(blueprint)), root(std::move(root)), startCapacity(startCapacity) {
    Prewarm();
}

// The constructor does not wait for this, so Spawn can run while storage is still empty. Copies
// take the blueprint's name because GetPool searches by name when they are released.
Task<> BlueprintPool::Prewarm() {
    const auto copies = co_await InstantiateAsync(*blueprint, SceneParent(root), startCapacity);
    for (const Handle<GroupComponent>& copy : copies) {
        copy->Owner().SetName(blueprint->Owner().Name());
        copy->Owner().SetActive(false);
        storage.push_back(copy);
    }
}

Handle<GroupComponent> BlueprintPool::Spawn(const Vector3& position, const Quaternion& rotation,
                                            const Handle<Transform>& parent) {
    Handle<GroupComponent> copy;
    if (!storage.empty()) {
        copy = storage.back();
        storage.pop_back();
    }
    // Storage was empty or held an empty handle, so the pool grows: with a capacity of 20 and all
    // 20 copies out, the next call makes one more and the capacity becomes 21.
    if (!copy) {
        copy = Orvane::Instantiate(*blueprint, position, rotation, SceneParent(parent));
        copy->Owner().SetName(blueprint->Owner().Name());
        ++startCapacity;
    }
    copy->Owner().SetParent(SceneParent(parent), false);
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    copy->Owner().SetActive(true);
    copy->Send(Reset{});
    return copy;
}

void BlueprintPool::Release(GroupComponent& instance) {
    instance.Owner().SetActive(false);
    instance.Owner().SetParent(SceneParent(root), false);
    storage.push_back(Handle<GroupComponent>(&instance));
    startCapacity = std::max(startCapacity, static_cast<int>(storage.size()));
}

namespace {

struct PoolManagerInstance {
    Handle<PoolManager> instance;
};

} // namespace

PoolManager* PoolManager::Instance() {
    return ProcessState::Get<PoolManagerInstance>().instance.Get();
}

void PoolManager::Init() {
    for (const BlueprintPoolConfiguration& configuration : poolConfigs) {
        const Handle<Transform> root = configuration.root ? configuration.root : Handle<Transform>(&GetTransform());
        pools.emplace(configuration.blueprint->Owner().Name(),
                      MakeRef<BlueprintPool>(configuration.blueprint, configuration.capacity, root));
    }
    ProcessState::Get<PoolManagerInstance>().instance = this;
}

void PoolManager::OnDestroyed() {
    PoolManagerInstance& state = ProcessState::Get<PoolManagerInstance>();
    // Clears the handle only if it still points here, so a manager that goes away late does not
    // unset its successor.
    if (state.instance.Get() == this) {
        state.instance = {};
    }
    AutoDefineComponent::OnDestroyed();
}

IObjectPool<GroupComponent>& PoolManager::GetPool(const Object& object) const {
    // A component is looked up by its owner's name, so a blueprint and the copies named after it
    // lead to the same pool.
    const auto* scene = dynamic_cast<const Component*>(&object);
    const auto* sceneObject = dynamic_cast<const SceneObject*>(&object);
    const std::string name = scene ? scene->Owner().Name() : sceneObject ? sceneObject->Name() : std::string();
    const auto found = pools.find(name);
    if (found == pools.end()) {
        throw InvalidOperationException("No pool for name {0} were found. Check pool configuration", name);
    }
    return *found->second;
}

} // namespace Orvane::Battle
