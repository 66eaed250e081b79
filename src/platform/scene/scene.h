#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/component_visit.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

enum class LoadSceneMode { Single, Additive };

// Root objects that were loaded together and are unloaded together. A handle to it dies with the unload.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::string ToString() const override { return name; }

    // A snapshot, in order.
    std::vector<Handle<SceneObject>> Roots() const { return {roots.begin(), roots.end()}; }

    // Makes the object the last root of this scene, wherever it was. It stays where it is in the world.
    void Add(SceneObject& object);

private:
    friend class SceneObject;
    friend class Scenes;

    void AddTogether(std::span<const Ref<SceneObject>> detached);
    void DestroyAll();

    std::string name;
    std::vector<Ref<SceneObject>> roots;
    bool isUnloading = false;
};

// The scenes that are loaded. Content::LoadSceneAsync reads one from a file.
class Scenes {
public:
    // Where new objects without a parent go. An empty scene is made when there is none.
    static Scene& Active();
    static void SetActive(Scene& scene);

    // In load order, without the scene of the objects that survive loads.
    static std::vector<Handle<Scene>> Loaded();

    // Makes a scene of detached objects and activates them. A single load first unloads all other scenes, and the new
    // one is the active scene by the time its first hook runs.
    static Handle<Scene> Load(std::string name, std::span<const Ref<SceneObject>> roots, LoadSceneMode mode);
    // Destroys its objects at once.
    static void Unload(Scene& scene);

    // The object becomes a root that no load removes.
    static void KeepAcrossLoads(SceneObject& object);

    // Of every scene, those that survive loads first.
    static std::vector<Handle<SceneObject>> Roots();

    // In every scene, on objects that are active unless `includeInactive`.
    static std::vector<Handle<Component>> FindComponents(Type type, bool includeInactive = false);
    // The same without a list, for what looks in every frame: `visit` takes each in turn, and must leave the objects
    // and their components as they are.
    template <class T, class Visit>
    static void VisitComponents(Visit&& visit, bool includeInactive = false) {
        VisitComponents(TypeId<T>(), ComponentVisitor::Of<T>(visit), includeInactive);
    }
    static void VisitComponents(Type type, ComponentVisitor visitor, bool includeInactive = false);
    template <class T>
    static Handle<T> FindComponent(bool includeInactive = false) {
        const auto found = FindComponents(TypeId<T>(), includeInactive);
        return found.empty() ? nullptr : found.front().template As<T>();
    }

private:
    friend class Lifecycle;

    static void UnloadEverything();
};

} // namespace Orvane
