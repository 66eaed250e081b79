#pragma once

#include "core/container/data.h"
#include "core/container/static_group.h"
#include "platform/base/async/task.h"
#include "platform/content/asset_reference.h"
#include "platform/content/scene_loading.h"
#include "platform/scene/scene.h"

namespace Orvane::Model {

// Loads scenes, and may fetch their content first.
class IDownloadController : public virtual Object {
public:
    virtual Task<Handle<Scene>> LoadSceneAsync(AssetReference scene, LoadSceneMode mode) = 0;
    virtual bool IsDownloading() const = 0;
};

// For content that is there already.
class StubDownloadController final : public IDownloadController {
public:
    Task<Handle<Scene>> LoadSceneAsync(AssetReference scene, LoadSceneMode mode) override {
        return Orvane::LoadSceneAsync(std::move(scene), mode);
    }
    bool IsDownloading() const override { return false; }
};

// The content that the first location needs has been downloaded.
class DownloadCompleted final : public Data {};

// What one load of a scene leaves for the next to clear away. All the scene loaders share it.
class CurrentSceneInstance final : public Data {
public:
    Handle<Scene> Value;
    AssetReference LogicReference;
    Handle<Orvane::GameGroup> GameGroup;
};

namespace BootstrapUtils {

// Unloads every other scene.
inline Task<Handle<Scene>> SwitchScenesAsync(IDownloadController& downloadController, AssetReference scene) {
    return downloadController.LoadSceneAsync(std::move(scene), LoadSceneMode::Single);
}

} // namespace BootstrapUtils

} // namespace Orvane::Model
