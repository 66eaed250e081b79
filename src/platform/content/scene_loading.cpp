/*
 * Finds scene files in the catalog, reads them and hands their roots to Scenes. The asynchronous
 * forms wait one frame and then take the same path as the direct ones. SceneNamed only finds a
 * reference, which the caller then passes on to load.
 */
#include "platform/content/scene_loading.h"

#include <cctype>

#include "platform/base/async/waits.h"
#include "platform/content/catalog.h"
#include "platform/content/content_exception.h"
#include "platform/content/markup/documents.h"

namespace Orvane {

namespace {

// "Transition_Scene" and "TransitionScene" both become "transitionscene". The cast matters:
// std::tolower is undefined for a negative char.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char character : name) {
        if (character != '_') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        }
    }
    return folded;
}

} // namespace

Handle<Scene> LoadScene(const AssetReference& reference, LoadSceneMode mode) {
    const Markup::SceneContents contents = Markup::ReadScene(Catalog::Get().Require(reference, ".scene"));
    return Scenes::Load(contents.Name, contents.Roots, mode);
}

// The reference is taken by value because the coroutine still needs it after the wait, when a
// caller's object may be gone.
Task<Handle<Scene>> LoadSceneAsync(AssetReference reference, LoadSceneMode mode) {
    co_await NextFrame();
    co_return LoadScene(reference, mode);
}

Task<> UnloadSceneAsync(Handle<Scene> scene) {
    co_await NextFrame();
    // Tested after the wait, since the scene may have gone in the meantime.
    if (scene) {
        Scenes::Unload(*scene);
    }
}

AssetReference SceneNamed(std::string_view name) {
    for (const AssetFile* file : Catalog::Get().Files(".scene")) {
        // Only the file's stem is compared, so with equal names in two folders the catalog's first
        // one wins.
        if (Folded(std::filesystem::path(file->Path).stem().string()) == Folded(name)) {
            return AssetReference::Parse('/' + file->PathWithoutExtension());
        }
    }
    throw AssetNotFoundException("There is no scene named {0}", name);
}

} // namespace Orvane
