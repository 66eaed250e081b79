#pragma once

#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "platform/base/async/task.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

struct UIScreenBlueprint {
    AssetReference Reference;
    // Otherwise the copy is as active as its blueprint.
    bool ActivateOnLoad = false;

    ORVANE_FIELDS(Reference, ActivateOnLoad)
};

// Once the content is ready, puts screens under its own object, one after another, and then hides the splash screen.
class UIScreenBlueprintLoader final : public ObjectComponent {
public:
    std::vector<AssetReference> GetReferences() const;

private:
    void Init() override { LoadAsync(); }
    Task<> LoadAsync();

    Need<Core::ContentInitialized> initialized;
    std::vector<UIScreenBlueprint> screens;
    Handle<SceneObject> splashScreen;

    ORVANE_FIELDS(initialized, screens, splashScreen)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::UIScreenBlueprintLoader)
