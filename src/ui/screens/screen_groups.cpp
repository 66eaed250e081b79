/*
 * Gives a screen's group an id hashed from its scene name and object path.
 */
#include "ui/screens/screen_groups.h"

#include "platform/base/types/type_of.h"
#include "platform/scene/scene.h"

namespace Orvane::UI {

int ScreenBuildUIParameters::GetId() const {
    return GetComponent<ScreenGroup>()->GetId();
}

bool ScreenBuildUIParameters::TryInitializeId() {
    const std::string& scene = Owner().GetScene()->Name();
    if (SceneName == scene) {
        return false;
    }
    // Remembered so that another call in the same scene returns early and leaves the id alone.
    SceneName = scene;
    GetComponent<ScreenGroup>()->SetId(static_cast<int>(std::hash<std::string>()(scene + '/' + Owner().Path())));
    return true;
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ScreenBuildUIParameters)
