#pragma once

#include "model/flow/scene_loader_interfaces.h"
#include "model/flow/scene_loading.h"

namespace Orvane::Client::Loading {

// Switches to a scene that is entered as a whole and builds its logic beside it: the logic waits under the static
// group's object while the scenes switch, and moves into the new scene once it is there.
class ContentSceneLoader : public virtual Model::ISceneLoader {
public:
    ContentSceneLoader(AssetReference sceneReference, AssetReference logicReference,
                       Ref<Model::CurrentSceneInstance> currentSceneInstance);

    Task<> LoadSceneAsync() override;

protected:
    Task<Handle<GameGroup>> InstantiateLogicAsync();

private:
    AssetReference sceneReference;
    AssetReference logicReference;
    Ref<Model::CurrentSceneInstance> currentSceneInstance;
    Ref<Model::IDownloadController> downloadController;
};

class ClassSelectionLoader final : public ContentSceneLoader, public Model::IClassSelectionLoader {
public:
    using ContentSceneLoader::ContentSceneLoader;
};

class GlobalMapLoader final : public ContentSceneLoader, public Model::IGlobalMapLoader {
public:
    using ContentSceneLoader::ContentSceneLoader;
};

} // namespace Orvane::Client::Loading
