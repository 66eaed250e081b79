/*
 * Collects the screen groups under a scene's root objects, files them by GUID, and destroys their
 * objects on disposal.
 */
#include "ui/screens/ui_screen_cache.h"

#include "platform/scene/scene.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::UI {

ScreenGroupScene UIScreenCache::Add(const std::string& sceneGuid, const Scene& scene) {
    ScreenGroupScene found;
    for (const Handle<SceneObject>& root : scene.Roots()) {
        for (const Handle<ScreenGroup>& group : root->GetComponentsInChildren<ScreenGroup>(true)) {
            // A group without parameters gets no flags, which LoadBuiltUIScreensActivator takes as
            // used everywhere.
            const auto parameters = group->GetComponent<ScreenBuildUIParameters>();
            found.Screens.push_back({group, group->GetComponentsInChildren<IRootUIComponent>(true),
                                     parameters ? parameters->TargetGameState : UiGameState()});
        }
    }
    loadedScenes.Add(sceneGuid, found);
    return found;
}

void UIScreenCache::Dispose() {
    // The map is emptied before the first object is destroyed, so code that runs meanwhile finds
    // no half-destroyed entries.
    for (const auto& [guid, scene] : std::exchange(loadedScenes, {})) {
        for (const ScreenParameters& screen : scene.Screens) {
            if (screen.Group) {
                screen.Group->Owner().DestroyNow();
            }
        }
    }
}

} // namespace Orvane::UI
