/*
 * Chooses the lighting for a camera from the components that are switched on, which enter and
 * leave that list as they are enabled and disabled.
 */
#include "platform/render/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/switched_on.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {

const Lighting& SceneLighting::For(const Component& camera) {
    // Static, because a reference to it may be returned.
    static const Lighting defaults;
    const Lighting* chosen = &defaults;
    for (const SceneLighting* lighting : SwitchedOn<SceneLighting>::All()) {
        if (&lighting->Owner() == &camera.Owner()) {
            return *lighting;
        }
        if (!lighting->GetComponent<Camera>()) {
            // No early exit: a later one replaces this choice.
            chosen = lighting;
        }
    }
    return *chosen;
}

void SceneLighting::OnEnabled() {
    SwitchedOn<SceneLighting>::Add(*this);
}

void SceneLighting::OnDisabled() {
    SwitchedOn<SceneLighting>::Remove(*this);
}

} // namespace Orvane::Render
