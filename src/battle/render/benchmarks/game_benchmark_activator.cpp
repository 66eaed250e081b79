/*
 * Waits until the logic of a location turns up in the active scene, reads the location id from its
 * group, and loads and activates the scene which the registry names for that location.
 */
#include "battle/render/benchmarks/game_benchmark_activator.h"

#include "battle/locations/scene/location_groups.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/exception.h"
#include "platform/content/scene_loading.h"
#include "platform/scene/scene.h"

namespace Orvane::Battle::Benchmarks {

Handle<LocationGroup> GameBenchmarkActivator::FindDisabledLocationGroup() {
    for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
        if (const Handle<LocationGroup> group = root->GetComponent<LocationGroup>()) {
            return group;
        }
        for (const Ref<SceneObject>& child : root->Children()) {
            if (const Handle<LocationGroup> group = child->GetComponent<LocationGroup>()) {
                return group;
            }
        }
    }
    return nullptr;
}

Task<> GameBenchmarkActivator::ActivateAsync(DependencyTree&, CancellationTokenSource) {
    // The loader builds the logic before it puts it into the scene that it loads, so that is waited for first.
    co_await FrameAwaitable::WaitWhile([] { return !FindDisabledLocationGroup(); }, LogicWaitSeconds);
    // Looked up again because the wait yields no result and has a time limit; null here means that
    // no logic was found.
    const Handle<LocationGroup> logic = FindDisabledLocationGroup();
    if (!logic) {
        throw InvalidOperationException("Could not find location logic");
    }
    // Get serves as the check of the id, so the group must carry the id of a registered location.
    const Rules::LocationEntry& location = locationRegistry->Get(Core::LocationId(logic->GetId()));
    // Additive loading keeps the benchmark's scene, and the logic in it, loaded.
    const Handle<Scene> scene = co_await LoadSceneAsync(location.SceneReference, LoadSceneMode::Additive);
    if (scene) {
        // The search for the logic covers the active scene alone, so it has to be done before this
        // switch.
        Scenes::SetActive(*scene);
    }
}

} // namespace Orvane::Battle::Benchmarks
