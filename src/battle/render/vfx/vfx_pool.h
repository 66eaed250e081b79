#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "core/container/data.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "platform/base/async/task.h"
#include "platform/base/math/vector.h"
#include "platform/content/asset_reference.h"
#include "platform/scene/component.h"

namespace Orvane::Battle {

// A pool of at most maxSize handed-out objects. Past that, the oldest handed-out object is handed out again: its
// previous holder is not told, which is why holders of effects keep the effect's use count (VFXEffectUse).
template <class T>
class LimitedObjectPool {
public:
    LimitedObjectPool(std::function<T()> onCreate, std::function<void(T&)> onGet, std::function<void(T&)> onRelease,
                      int prewarmCount, int maxSize)
        : maxSize(maxSize), onCreate(std::move(onCreate)), onGet(std::move(onGet)), onRelease(std::move(onRelease)) {
        activeObjects.reserve(static_cast<std::size_t>(maxSize));
        for (int index = 0; index < prewarmCount; ++index) {
            inactiveObjects.push_back(this->onCreate());
        }
    }

    T Get() {
        if (!inactiveObjects.empty()) {
            T object = std::move(inactiveObjects.back());
            inactiveObjects.pop_back();
            activeObjects.push_back(object);
            Call(onGet, object);
            return object;
        }
        if (static_cast<int>(activeObjects.size()) < maxSize) {
            T object = onCreate();
            activeObjects.push_back(object);
            return object;
        }
        T oldest = activeObjects.front();
        activeObjects.erase(activeObjects.begin());
        activeObjects.push_back(oldest);
        Call(onGet, oldest);
        return oldest;
    }

    // Nothing guards against releasing twice.
    void Release(T object) {
        std::erase(activeObjects, object);
        inactiveObjects.push_back(object);
        Call(onRelease, object);
    }

    const std::vector<T>& ActiveObjects() const { return activeObjects; }
    int InactiveCount() const { return static_cast<int>(inactiveObjects.size()); }

private:
    static void Call(const std::function<void(T&)>& callback, T& object) {
        if (callback) {
            callback(object);
        }
    }

    std::vector<T> activeObjects;
    std::vector<T> inactiveObjects;
    int maxSize;
    std::function<T()> onCreate;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
};

// The pools of effect instances, one for each blueprint, under the process-wide VFX object. Instances are never
// destroyed while the process runs.
class VFXPool final : public Component {
public:
    static constexpr int DefaultPoolCapacity = 3;
    static constexpr int MaxPoolCapacity = 32;

    static VFXPool& Instance();
    static bool IsExists();

    Transform& ActivePool() const;
    Transform& InactivePool() const;

    // Without a parent, or with worldPosStays, the instance goes into the active container.
    Handle<SceneObject> Get(const Ref<SceneObject>& blueprint, const Handle<Transform>& parent, bool worldPosStays);
    Task<Handle<SceneObject>> GetAsync(AssetReference reference, Handle<Transform> parent, bool worldPosStays);
    // Makes the blueprint's expected number of instances ahead of the fight.
    Task<> AddToPoolAsync(Ref<SceneObject> blueprint);
    void Return(SceneObject& instance);
    void ResetActiveEffects();

    bool HasPool(const SceneObject& blueprint) const { return pools.contains(&blueprint); }
    // Null for an object that did not come from here.
    const LimitedObjectPool<Handle<SceneObject>>* PoolOf(const SceneObject& blueprint) const;

private:
    struct BlueprintPool {
        Ref<SceneObject> Blueprint;
        LimitedObjectPool<Handle<SceneObject>> Pool;
    };

    BlueprintPool& CreatePool(const Ref<SceneObject>& blueprint, int prewarmCount);
    Handle<SceneObject> GetFromPool(const Ref<SceneObject>& blueprint, const Handle<Transform>& parent,
                                    bool worldPosStays);

    Handle<SceneObject> activePool;
    Handle<SceneObject> inactivePool;
    // By the blueprint's identity: two blueprints that look alike are still two pools.
    std::unordered_map<const SceneObject*, std::unique_ptr<BlueprintPool>> pools;
    std::unordered_map<const SceneObject*, const SceneObject*> instanceToKeyMap;
};

template <class T>
class IObjectPool : public virtual Object {
public:
    virtual Handle<T> Spawn(const Vector3& position, const Quaternion& rotation, const Handle<Transform>& root) = 0;
    virtual void Release(T& instance) = 0;
};

// Sent into the group of a pooled copy each time it is handed out.
struct Reset : Event {};

// Copies of a blueprint with a container group, made ahead and reused: world widgets of other parts of the battle.
class BlueprintPool final : public IObjectPool<GroupComponent> {
public:
    BlueprintPool(Handle<GroupComponent> blueprint, int startCapacity, Handle<Transform> root);

    Handle<GroupComponent> Spawn(const Vector3& position, const Quaternion& rotation,
                                 const Handle<Transform>& root) override;
    void Release(GroupComponent& instance) override;
    int StartCapacity() const { return startCapacity; }
    int StoredCount() const { return static_cast<int>(storage.size()); }

private:
    Task<> Prewarm();

    std::vector<Handle<GroupComponent>> storage;
    Handle<GroupComponent> blueprint;
    Handle<Transform> root;
    int startCapacity = 0;
};

struct BlueprintPoolConfiguration {
    Handle<GroupComponent> blueprint;
    Handle<Transform> root;
    int capacity = 20;

    ORVANE_FIELDS(blueprint, root, capacity)
};

// The pools of the blueprints that its scene configures, by blueprint name.
class PoolManager final : public AutoDefineComponent {
public:
    static PoolManager* Instance();
    // Throws for a name without a pool.
    IObjectPool<GroupComponent>& GetPool(const Object& object) const;

private:
    void Init() override;
    void OnDestroyed() override;

    std::vector<BlueprintPoolConfiguration> poolConfigs;
    std::unordered_map<std::string, Ref<IObjectPool<GroupComponent>>> pools;

    ORVANE_FIELDS(poolConfigs)
};

// Spawning and releasing a component of a pooled blueprint, through the pool of its blueprint's name.
namespace PoolableExtension {

template <class T>
Handle<T> Spawn(const T& blueprintComponent, const Vector3& position, const Quaternion& rotation,
                const Handle<Transform>& root) {
    const Handle<GroupComponent> group = blueprintComponent.template GetComponent<GroupComponent>();
    const Handle<GroupComponent> copy = PoolManager::Instance()->GetPool(*group).Spawn(position, rotation, root);
    return copy->template GetComponent<T>();
}

template <class T>
void Release(const T& instanceComponent) {
    const Handle<GroupComponent> group = instanceComponent.template GetComponent<GroupComponent>();
    PoolManager::Instance()->GetPool(*group).Release(*group);
}

} // namespace PoolableExtension

} // namespace Orvane::Battle
