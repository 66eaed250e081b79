#pragma once

#include "platform/base/collections/ordered_map.h"
#include "ui/screens/screen_groups.h"

namespace Orvane {
class Scene;
}

namespace Orvane::UI {

class IRootUIComponent;

// One screen of a loaded scene.
struct ScreenParameters {
    Handle<ScreenGroup> Group;
    std::vector<Handle<IRootUIComponent>> Components;
    UiGameState TargetGameState{};
};

struct ScreenGroupScene {
    std::vector<ScreenParameters> Screens;
};

// The screens that have been loaded, by the GUID of their scene. They stay until the client restarts.
class UIScreenCache final : public Data {
public:
    // Throws for a GUID that it has already.
    ScreenGroupScene Add(const std::string& sceneGuid, const Scene& scene);
    // Null when it has no such scene. The pointer is good until the next Add.
    const ScreenGroupScene* TryGetValue(const std::string& sceneGuid) const { return loadedScenes.Find(sceneGuid); }

    auto begin() const { return loadedScenes.begin(); }
    auto end() const { return loadedScenes.end(); }

    // Destroys all screens at once.
    void Dispose();

private:
    OrderedMap<std::string, ScreenGroupScene> loadedScenes;
};

} // namespace Orvane::UI
