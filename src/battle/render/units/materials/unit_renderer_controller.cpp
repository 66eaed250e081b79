/*
 * Passes one on or off choice to a unit's renderers, its animator and its canvas. The choice is
 * stored before it is applied, so that it can be repeated on the renderers of a rebuilt body.
 */
#include "battle/render/units/materials/unit_renderer_controller.h"

#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/unit_visual_providers.h"

namespace Orvane::Battle {

void UnitRendererController::Init() {
    Collect();
}

void UnitRendererController::Collect() {
    renderers = GetComponentsInChildren<Render::Renderer>(true);
}

void UnitRendererController::SetEnabled(bool value) {
    isEnabled = value;
    Apply();
}

void UnitRendererController::Apply() {
    if (Animator) {
        Animator->SetEnabled(isEnabled);
    }
    if (canvasReference && canvasReference->Canvas) {
        canvasReference->Canvas->SetEnabled(isEnabled);
    }
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(isEnabled);
        }
    }
}

void UnitRendererController::OnMeshesUpdated(const UnitMeshesUpdated&) {
    // Collected first, since Apply reaches only the renderers in the list and new ones would miss
    // the choice.
    Collect();
    Apply();
}

} // namespace Orvane::Battle
