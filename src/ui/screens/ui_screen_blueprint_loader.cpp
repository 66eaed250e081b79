/*
 * Goes through one list of screens in two ways: GetReferences tells what will be loaded, and
 * LoadAsync awaits each load before it starts the next, so the copies are made in list order.
 */
#include "ui/screens/ui_screen_blueprint_loader.h"

#include "core/content/content_extensions.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

std::vector<AssetReference> UIScreenBlueprintLoader::GetReferences() const {
    std::vector<AssetReference> references;
    references.reserve(screens.size());
    for (const UIScreenBlueprint& screen : screens) {
        references.push_back(screen.Reference);
    }
    return references;
}

Task<> UIScreenBlueprintLoader::LoadAsync() {
    for (const UIScreenBlueprint& screen : screens) {
        const auto blueprint = co_await Core::ContentExtensions::LoadAssetSafeAsync<SceneObject>(screen.Reference);
        // The loader may go away during the wait; then nothing more is copied and the splash
        // screen is not touched.
        if (!IsAlive()) {
            co_return;
        }
        const auto instance = Instantiate(*blueprint, this);
        if (screen.ActivateOnLoad) {
            instance->SetActive(true);
        }
    }
    if (splashScreen) {
        splashScreen->SetActive(false);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::UIScreenBlueprintLoader)
