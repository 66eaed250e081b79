/*
 * Keeps the process-wide list of loaded scenes, the active one among them, and a separate
 * persistent scene whose objects no load removes. Loading links all given roots into a new scene
 * and settles their activity before their hooks run; unloading destroys the roots one by one,
 * expires the scene and then drops it from the list. Hooks run in the middle of this and may call
 * back in, so the loading and destroying loops walk snapshots or search again from the start.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/scene/destruction.h"
#include "platform/scene/lifecycle.h"

namespace Orvane {

namespace {

struct SceneList {
    SceneList() { ProcessState::AtReset(Lifecycle::ShutDown, ResetStage::Scenes); }

    std::vector<Ref<Scene>> Loaded;
    Ref<Scene> Persistent = MakeRef<Scene>("Persistent");
    Handle<Scene> Active;
};

SceneList& List() {
    return ProcessState::Get<SceneList>();
}

} // namespace

void Scene::Add(SceneObject& object) {
    if (!IsAlive()) {
        throw InvalidOperationException("The scene {0} has been unloaded", name);
    }
    // SetParent runs hooks, which may destroy the object: the reference keeps it readable for the
    // isDoomed check below, and a doomed one must not be linked again.
    const Ref<SceneObject> added(&object);
    object.SetParent(nullptr, true);
    if (!object.isDoomed) {
        object.Link(nullptr, this);
        object.ApplyActivity();
    }
}

// All are in place before the first hook runs, so that it can find the others.
void Scene::AddTogether(std::span<const Ref<SceneObject>> detached) {
    SceneObject::ComponentList affected;
    for (const auto& root : detached) {
        root->Link(nullptr, this);
        root->UpdateActivity(affected);
    }
    SceneObject::RunActivityHooks(affected);
}

// Objects that a hook creates meanwhile go too. One whose own destruction is further up the stack is left to that.
void Scene::DestroyAll() {
    const auto isSpared = [](const Ref<SceneObject>& root) { return !root->isDoomed; };
    // The search starts over each time because DestroyNow removes the root and its hooks may add
    // others, which invalidates iterators. Doomed roots must be skipped: DestroyNow returns at
    // once for one, so the loop would pick it for ever.
    for (auto next = std::ranges::find_if(roots, isSpared); next != roots.end();
         next = std::ranges::find_if(roots, isSpared)) {
        (*next)->DestroyNow();
    }
}

Scene& Scenes::Active() {
    SceneList& list = List();
    // The handle is empty at first and dead once the active scene is unloaded; either way the
    // oldest loaded scene takes over.
    if (!list.Active) {
        if (list.Loaded.empty()) {
            list.Loaded.push_back(MakeRef<Scene>("Untitled"));
        }
        list.Active = list.Loaded.front();
    }
    return *list.Active;
}

void Scenes::SetActive(Scene& scene) {
    if (std::find(List().Loaded.begin(), List().Loaded.end(), &scene) == List().Loaded.end()) {
        throw ArgumentException("The scene {0} is not loaded", scene.Name());
    }
    List().Active = &scene;
}

std::vector<Handle<Scene>> Scenes::Loaded() {
    return {List().Loaded.begin(), List().Loaded.end()};
}

Handle<Scene> Scenes::Load(std::string name, std::span<const Ref<SceneObject>> roots, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The persistent scene is not in this snapshot, so a single load spares it. A hook run by
        // one unload may unload another scene, hence the check.
        for (const Handle<Scene>& previous : Loaded()) {
            if (previous) {
                Unload(*previous);
            }
        }
    }
    const auto scene = MakeRef<Scene>(std::move(name));
    List().Loaded.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        List().Active = scene;
    }
    scene->AddTogether(roots);
    return scene;
}

void Scenes::Unload(Scene& scene) {
    if (List().Persistent == &scene) {
        throw InvalidOperationException("The objects that survive loads cannot be unloaded");
    }
    // Set before any hook runs, so a hook that unloads this same scene again returns here.
    if (std::exchange(scene.isUnloading, true)) {
        return;
    }
    Detail::Destruction::KeepUntilEndOfFrame(&scene);
    scene.DestroyAll();
    scene.Expire();
    std::erase(List().Loaded, &scene);
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    List().Persistent->Add(object);
}

std::vector<Handle<SceneObject>> Scenes::Roots() {
    auto roots = List().Persistent->Roots();
    for (const auto& scene : List().Loaded) {
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    }
    return roots;
}

std::vector<Handle<Component>> Scenes::FindComponents(Type type, bool includeInactive) {
    std::vector<Handle<Component>> result;
    for (const auto& root : Roots()) {
        // A root in a scene has nothing above it, so its own flag decides whether it is active.
        if (includeInactive || root->IsActiveSelf()) {
            const auto found = root->FindComponents(type, SearchIn::Children, includeInactive);
            result.insert(result.end(), found.begin(), found.end());
        }
    }
    return result;
}

void Scenes::VisitComponents(Type type, ComponentVisitor visitor, bool includeInactive) {
    const auto visitRoots = [&](const Scene& scene) {
        for (const Ref<SceneObject>& root : scene.roots) {
            if (includeInactive || root->IsActiveSelf()) {
                Orvane::VisitComponents(*root, type, SearchIn::Children, includeInactive, visitor);
            }
        }
    };
    visitRoots(*List().Persistent);
    for (const Ref<Scene>& scene : List().Loaded) {
        visitRoots(*scene);
    }
}

// The objects that survive loads go last, as the others depend on them.
void Scenes::UnloadEverything() {
    const auto unloadLatestFirst = [] {
        for (auto scenes = Loaded(); !scenes.empty(); scenes.pop_back()) {
            if (scenes.back()) {
                Unload(*scenes.back());
            }
        }
    };
    unloadLatestFirst();
    List().Persistent->DestroyAll();
    // Hooks that ran while the persistent objects were destroyed may have loaded a scene, or had
    // Active make one, so the list is emptied once more.
    unloadLatestFirst();
}

} // namespace Orvane
