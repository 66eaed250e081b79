/*
 * Replaces the current scene and its logic group together. The scene switch and the creation of
 * the logic are both started before either is awaited, so they overlap; their results meet once
 * both are done. The shared scene instance remembers the scene, the group and the logic's
 * reference, which is how the next load finds what it has to release and destroy.
 */
#include "client/loading/content_scene_loader.h"

#include "core/content/content_extensions.h"
#include "model/flow/flow_events.h"
#include "platform/base/async/waits.h"

namespace Orvane::Client::Loading {

ContentSceneLoader::ContentSceneLoader(AssetReference sceneReference, AssetReference logicReference,
                                       Ref<Model::CurrentSceneInstance> currentSceneInstance)
    : sceneReference(std::move(sceneReference)),
      logicReference(std::move(logicReference)),
      currentSceneInstance(std::move(currentSceneInstance)),
      downloadController(MakeRef<Model::StubDownloadController>()) {}

Task<> ContentSceneLoader::LoadSceneAsync() {
    const auto switchingScene = downloadController->LoadSceneAsync(sceneReference, LoadSceneMode::Single);
    const auto instantiatingLogic = InstantiateLogicAsync();

    const Handle<Scene> scene = co_await switchingScene;
    currentSceneInstance->Value = scene;
    const Handle<GameGroup> gameGroup = co_await instantiatingLogic;

    // From here on the group lives and dies with the scene.
    gameGroup->Owner().SetParent(nullptr);
    scene->Add(gameGroup->Owner());
    // Defined last, when the group already stands in its scene and the shared instance holds both.
    gameGroup->Define(Model::SceneLoaded::Instance());
}

Task<Handle<GameGroup>> ContentSceneLoader::InstantiateLogicAsync() {
    if (Core::ContentExtensions::IsKeyValid(currentSceneInstance->LogicReference)) {
        Core::ContentExtensions::ReleaseSafe(currentSceneInstance->LogicReference);
    }
    const Handle<GameGroup> previous = currentSceneInstance->GameGroup;
    if (previous) {
        previous->Owner().Destroy();
    }
    // Destruction may take effect later than the call, and the handle turns empty once the group
    // is gone. Waiting for that keeps the old and the new logic from existing side by side; with
    // no previous group the loop ends at once.
    while (previous) {
        co_await NextFrame();
    }

    // Under the static group it survives the switch of scenes that is under way.
    const Handle<SceneObject> logic =
        co_await Core::ContentExtensions::InstantiateObjectAsync(logicReference, StaticGroup::Instance());
    const Handle<GameGroup> gameGroup = logic->GetComponent<GameGroup>();
    currentSceneInstance->GameGroup = gameGroup;
    currentSceneInstance->LogicReference = logicReference;
    co_return gameGroup;
}

} // namespace Orvane::Client::Loading
