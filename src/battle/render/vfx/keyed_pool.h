/*
 * Keeps unused instances in one stack per blueprint and finds the stack through the key.
 * Initialize maps keys to blueprints and fills the stacks; TryGet pops an instance, or creates one
 * when the stack is empty, and stamps the key on it. Release reads that key back to find the stack
 * to push to, so an instance must keep its key while it is out. Until Initialize has run, TryGet
 * finds no key and returns false.
 */
#pragma once

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/container/object_component.h"
#include "platform/base/callback.h"
#include "platform/base/exception.h"
#include "platform/content/instantiate.h"

namespace Orvane::Battle {

// What a keyed pool hands out.
template <class TKey>
class IKeyedPoolable : public virtual Object {
public:
    virtual TKey Key() const = 0;
    virtual void SetKey(TKey key) = 0;
    // Each time it is handed out, and each time it comes back: the instance shows and hides itself.
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

template <class T>
struct KeyedCapacity {
    T Key{};
    int Value = 0;

    ORVANE_FIELDS(Key, Value)
};

template <class T>
struct KeyedPoolCapacityConfig {
    int defaultInitialSize = 10;
    std::vector<KeyedCapacity<T>> initialCapacity;

    int GetCapacity(const T& key) const {
        // The first entry for a key counts, and a listed 0 stays 0: only an unlisted key falls
        // back to the default.
        const auto found = std::ranges::find(initialCapacity, key, &KeyedCapacity<T>::Key);
        return found == initialCapacity.end() ? defaultInitialSize : found->Value;
    }

    ORVANE_FIELDS(defaultInitialSize, initialCapacity)
};

// Hands out instances of blueprints by key. Keys that share a blueprint share its instances, which are made ahead by
// the largest capacity among those keys, made more of on demand, and never destroyed.
template <class TKey, class TValue>
class KeyedPool : public ObjectComponent {
public:
    using KeyedPoolItemCreatedAction = Callback<void(KeyedPool&, TValue&)>;

    struct Template {
        TKey Key;
        Handle<TValue> Blueprint;
    };

    void Initialize(const std::vector<Template>& templates, const KeyedPoolCapacityConfig<TKey>& capacityConfig,
                    KeyedPoolItemCreatedAction itemCreatedAction) {
        if (isInitialized) {
            return;
        }
        itemCreated = std::move(itemCreatedAction);
        isInitialized = true;
        std::vector<std::pair<const TValue*, int>> prewarm;
        for (const Template& entry : templates) {
            if (!keyToTemplate.emplace(entry.Key, entry.Blueprint).second) {
                throw ArgumentException("Key {0} is listed twice in the pool {1}", entry.Key, ToString());
            }
            const auto blueprint =
                std::ranges::find(prewarm, entry.Blueprint.Get(), &std::pair<const TValue*, int>::first);
            const int capacity = capacityConfig.GetCapacity(entry.Key);
            if (blueprint == prewarm.end()) {
                prewarm.emplace_back(entry.Blueprint.Get(), capacity);
            } else {
                // Keys on one blueprint take the maximum, not the sum: capacities 4 and 10 make 10
                // instances.
                blueprint->second = std::max(blueprint->second, capacity);
            }
        }
        // Runs after the keys are mapped, so the creation callback can already look them up.
        for (const auto& [blueprint, count] : prewarm) {
            for (int index = 0; index < count; ++index) {
                // The pool has not given a fresh instance a key yet, so the blueprint is passed
                // explicitly. Going through Release also runs OnDespawned, as for a returned
                // instance.
                Release(*blueprint, *Create(*blueprint));
            }
        }
    }

    bool TryGet(const TKey& key, Handle<TValue>& instance) {
        instance = {};
        std::vector<Handle<TValue>>* unused = nullptr;
        if (!TryGetUnusedOrCreate(key, unused)) {
            return false;
        }
        if (unused->empty()) {
            instance = Create(key);
        } else {
            instance = unused->back();
            unused->pop_back();
        }
        // The key is set before OnSpawned, which may read it. It replaces the key of an earlier
        // use, possibly a different one that shares the blueprint.
        instance->SetKey(key);
        instance->OnSpawned();
        return true;
    }

    // To the blueprint of the key it was handed out for.
    void Release(TValue& instance) { Release(*keyToTemplate.at(instance.Key()), instance); }

    void Release(const TValue& blueprint, TValue& instance) {
        instance.OnDespawned();
        // Last in, first out. Return an instance once per hand-out, as the stack is not searched
        // for it.
        templateToUnused[&blueprint].push_back(Handle<TValue>(&instance));
    }

    // Adds at most an empty stack, never an instance; creating one is left to TryGet. The pointer
    // survives the adding of other stacks, since a rehash of unordered_map does not move its
    // elements.
    bool TryGetUnusedOrCreate(const TKey& key, std::vector<Handle<TValue>>*& unused) {
        unused = nullptr;
        const auto found = keyToTemplate.find(key);
        if (found == keyToTemplate.end()) {
            return false;
        }
        unused = &templateToUnused[found->second.Get()];
        return true;
    }

    Handle<TValue> Create(const TKey& key) { return Create(*keyToTemplate.at(key)); }

    Handle<TValue> Create(const TValue& blueprint) {
        const Handle<TValue> instance = Orvane::Instantiate(blueprint, SceneParent(*this));
        if (itemCreated) {
            itemCreated(*this, *instance);
        }
        return instance;
    }

    bool IsInitialized() const { return isInitialized; }

private:
    std::map<TKey, Handle<TValue>> keyToTemplate;
    // By the blueprint's identity: two blueprints alike are two stacks.
    std::unordered_map<const TValue*, std::vector<Handle<TValue>>> templateToUnused;
    KeyedPoolItemCreatedAction itemCreated;
    bool isInitialized = false;
};

} // namespace Orvane::Battle
