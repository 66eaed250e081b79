#pragma once

#include <string_view>

#include "platform/content/asset_reference.h"
#include "platform/scene/scene.h"

namespace Orvane {

// The file is read whole before anything is unloaded, so one that is wrong throws and leaves the scenes as they are.
Handle<Scene> LoadScene(const AssetReference& reference, LoadSceneMode mode = LoadSceneMode::Single);

// These two do their work in the next frame.
Task<Handle<Scene>> LoadSceneAsync(AssetReference reference, LoadSceneMode mode = LoadSceneMode::Single);
Task<> UnloadSceneAsync(Handle<Scene> scene);

// The scene file of that name in any folder, whatever the case and underscores: "TransitionScene" finds
// scenes/transition_scene.scene. Throws AssetNotFoundException.
AssetReference SceneNamed(std::string_view name);

} // namespace Orvane
