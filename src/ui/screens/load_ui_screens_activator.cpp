/*
 * Brings the listed screen scenes in side by side, takes their screens over into the static group
 * and drops the emptied scenes. ActivateAsync starts a LoadScreen for each scene that the cache
 * lacks, waits for them all and then switches on the suitable screens of the listed scenes. From
 * then on a screen is shown or hidden by SwitchScreen, through its canvas and the pausing of its
 * components. The derived classes decide how a screen gets its canvas and which screens suit.
 */
#include "ui/screens/load_ui_screens_activator.h"

#include "platform/base/collections/list.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/scene_loading.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::UI {

namespace {

constexpr std::string_view DebugSceneGuid = "6cd986f9423feec4bbdb97a25a1f3f16";

} // namespace

Task<> BaseLoadUIScreensActivator::ActivateAsync(DependencyTree& /*tree*/, CancellationTokenSource /*cancellation*/) {
    cache = screenCache;
    std::vector<Task<>> loads;
    // The index counts the scenes that are really loaded: with A cached and B and C not, B gets 0
    // and C gets 1. Skipping cached scenes is needed also because the cache throws for a GUID it
    // has.
    for (const AssetReference& reference : screenSceneReferences) {
        if (reference.AssetGuid() != DebugSceneGuid && !cache->TryGetValue(reference.AssetGuid())) {
            loads.push_back(LoadScreen(reference, CountOf(loads)));
        }
    }
    for (const Task<>& load : loads) {
        co_await load;
        // The share is taken of all references, so skipped ones leave a gap: with one of four
        // cached, three loads end at 0.75, and the last line of the method fills it up to 1.
        progress += 1.0f / static_cast<float>(screenSceneReferences.size());
    }
    if (IsAlive()) {
        EnableScreens();
    }
    progress = 1;
}

Task<> BaseLoadUIScreensActivator::LoadScreen(AssetReference reference, int index) {
    const Handle<Scene> scene = co_await LoadSceneAsync(reference, LoadSceneMode::Additive);
    // An activator whose own scene was left meanwhile leaves the screens to the next one.
    if (IsAlive()) {
        const ScreenGroupScene loaded = cache->Add(reference.AssetGuid(), *scene);
        LoadSceneScreens(loaded, index);
        for (const ScreenParameters& screen : loaded.Screens) {
            SwitchScreen(screen, IsSuitableScreen(screen));
        }
    }
    // This also runs for an activator that is gone, so the scene does not stay behind. Screens
    // that were taken over have left it by now.
    co_await UnloadSceneAsync(scene);
}

void BaseLoadUIScreensActivator::EnableScreens() {
    // Walks its own references, not the whole cache, so cached screens of scenes that are not
    // listed stay as they are. A reference without a cache entry, such as the debug scene, counts
    // as having no screens.
    for (const AssetReference& reference : screenSceneReferences) {
        const ScreenGroupScene* scene = cache->TryGetValue(reference.AssetGuid());
        for (const ScreenParameters& screen : scene ? scene->Screens : std::vector<ScreenParameters>()) {
            if (IsSuitableScreen(screen)) {
                EnableScreen(screen);
            }
        }
    }
}

void BaseLoadUIScreensActivator::SwitchScreen(const ScreenParameters& screen, bool isEnabled) {
    for (const Handle<IRootUIComponent>& root : screen.Components) {
        if (root) {
            isEnabled ? root->Unpause() : root->Pause();
        }
    }
    if (const auto canvas = screen.Group->GetComponent<Canvas::UICanvas>()) {
        canvas->SetEnabled(isEnabled);
    }
}

void BaseLoadUIScreensActivator::OnDisabled() {
    if (!cache) {
        return;
    }
    for (const auto& [guid, scene] : *cache) {
        for (const ScreenParameters& screen : scene.Screens) {
            if (!screen.Group) {
                return;
            }
            DisableScreen(screen);
        }
    }
}

void BaseLoadUIScreensActivator::MoveToStaticGroup(ScreenGroup& screen) {
    Scenes::KeepAcrossLoads(screen.Owner());
    screen.Owner().SetActive(true);
    screen.AttachTo(*StaticGroup::Instance());
}

void LoadUIScreensActivator::LoadSceneScreens(const ScreenGroupScene& screensScene, int index) {
    for (const ScreenParameters& screen : screensScene.Screens) {
        CopyCanvas(screen.Group->Owner(), index + startSortingOrder);
        MoveToStaticGroup(*screen.Group);
    }
}

void LoadUIScreensActivator::CopyCanvas(SceneObject& screen, int sortingOrder) const {
    const auto source = GetComponent<Canvas::UICanvas>();
    if (!source) {
        return;
    }
    auto canvas = screen.GetComponent<Canvas::UICanvas>();
    if (!canvas) {
        canvas = screen.AddComponent<Canvas::UICanvas>();
    }
    // Kept off while it is set up; SwitchScreen turns it on later.
    canvas->SetEnabled(false);
    canvas->SetSpace(source->Space());
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetScaler(source->Scaler());
    canvas->SetTakesPointer(true);
}

void LoadBuiltUIScreensActivator::LoadSceneScreens(const ScreenGroupScene& screensScene, int /*index*/) {
    for (const ScreenParameters& screen : screensScene.Screens) {
        MoveToStaticGroup(*screen.Group);
    }
}

bool LoadBuiltUIScreensActivator::IsSuitableScreen(const ScreenParameters& screenParameters) const {
    const auto usedIn = static_cast<int>(screenParameters.TargetGameState);
    const auto wanted = static_cast<int>(targetGameState);
    // All wanted flags must be present. With wanted 1, a screen with 3 suits (3 & 1 is 1); with
    // wanted 3, a screen with 1 does not (1 is not 3).
    return usedIn == 0 || (usedIn & wanted) == wanted;
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::LoadUIScreensActivator)
ORVANE_DESCRIBE_HERE(Orvane::UI::LoadBuiltUIScreensActivator)
