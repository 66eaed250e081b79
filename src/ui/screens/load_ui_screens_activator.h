#pragma once

#include "core/container/activator.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "ui/screens/ui_screen_cache.h"

namespace Orvane::UI {

// Loads the screen scenes that are not cached yet, moves their screens into the static group, and enables those that
// suit its scene. When that scene is left, it pauses and hides all screens again.
class BaseLoadUIScreensActivator : public SceneDependencyActivator, public IDependencyActivatorProgress {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "UI"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return totalProgressPart; }

protected:
    // Takes the screens out of their scene, which is the `index`th of those that this activator loads.
    virtual void LoadSceneScreens(const ScreenGroupScene& screensScene, int index) = 0;
    virtual bool IsSuitableScreen(const ScreenParameters& screenParameters) const = 0;

    static void MoveToStaticGroup(ScreenGroup& screen);

private:
    void OnDisabled() override;

    Task<> LoadScreen(AssetReference reference, int index);
    void EnableScreens();
    static void EnableScreen(const ScreenParameters& screen) { SwitchScreen(screen, true); }
    static void DisableScreen(const ScreenParameters& screen) { SwitchScreen(screen, false); }
    static void SwitchScreen(const ScreenParameters& screen, bool isEnabled);

    Need<UIScreenCache> screenCache;
    std::vector<AssetReference> screenSceneReferences;
    float totalProgressPart = 0;

    // The injected field is emptied when the activation ends.
    Ref<UIScreenCache> cache;
    float progress = 0;

    ORVANE_FIELDS(screenCache, screenSceneReferences, totalProgressPart)
};

// For screens without a canvas of their own: each gets the settings of the one on this object.
class LoadUIScreensActivator final : public BaseLoadUIScreensActivator {
    void LoadSceneScreens(const ScreenGroupScene& screensScene, int index) override;
    bool IsSuitableScreen(const ScreenParameters& /*screenParameters*/) const override { return true; }
    void CopyCanvas(SceneObject& screen, int sortingOrder) const;

    int startSortingOrder = 0;

    ORVANE_FIELDS(startSortingOrder)
};

// For screens that bring their canvas, and say in which game states they are used.
class LoadBuiltUIScreensActivator final : public BaseLoadUIScreensActivator {
    void LoadSceneScreens(const ScreenGroupScene& screensScene, int index) override;
    bool IsSuitableScreen(const ScreenParameters& screenParameters) const override;

    UiGameState targetGameState{};

    ORVANE_FIELDS(targetGameState)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::LoadUIScreensActivator)
ORVANE_DESCRIBED_ONCE(Orvane::UI::LoadBuiltUIScreensActivator)
