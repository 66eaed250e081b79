/*
 * Gathers the enabled renderers and particle systems below its object on the first frame, then
 * switches them together as the MineRenderingDisabled mark is defined or undefined. Both paths end
 * in HandleRenderingState, which reads the mark anew, so the handler need not know which way it
 * changed.
 */
#include "battle/render/objects/mine_renderer_controller.h"

#include "battle/render/objects/mine_objects.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void MineRendererController::OnFirstFrame() {
    renderers.reserve(4);
    particleSystems.reserve(4);
    for (const Handle<Render::Renderer>& renderer : Owner().GetComponentsInChildren<Render::Renderer>()) {
        // One that starts disabled is left out, or the switch back to drawn would turn it on.
        if (renderer->IsEnabled()) {
            renderers.push_back(renderer);
        }
    }
    for (const Handle<Animation::ParticleSystem>& particles :
         Owner().GetComponentsInChildren<Animation::ParticleSystem>()) {
        if (particles->IsEnabled()) {
            particleSystems.push_back(particles);
        }
    }
    isCollected = true;
    // Applies a mark defined before the lists were made, whose change was turned away by
    // isCollected.
    HandleRenderingState();
}

void MineRendererController::OnRenderingStateChange(const MineRenderingDisabled&) {
    HandleRenderingState();
}

void MineRendererController::HandleRenderingState() {
    if (!isCollected) {
        return;
    }
    const bool isDrawn = !renderingDisabled;
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(isDrawn);
        }
    }
    for (const Handle<Animation::ParticleSystem>& particles : particleSystems) {
        if (!particles) {
            continue;
        }
        if (isDrawn) {
            particles->Play();
        } else {
            particles->Pause();
        }
    }
}

} // namespace Orvane::Battle
