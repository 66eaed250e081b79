#pragma once

#include <vector>

#include "battle/render/units/unit_visual_providers.h"
#include "core/container/object_component.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

namespace Orvane::Battle {

struct UnitMeshesUpdated;

// Shows or hides a unit as a whole: its renderers, its animator and its world canvas. A body put together later keeps
// the choice.
class UnitRendererController final : public AutoDefineComponent {
public:
    void SetEnabled(bool value);
    bool IsEnabled() const { return isEnabled; }
    const std::vector<Handle<Render::Renderer>>& Renderers() const { return renderers; }

    Handle<Animation::Animator> Animator;

private:
    void Init() override;
    void OnMeshesUpdated(const UnitMeshesUpdated&);
    void Collect();
    void Apply();

    Optional<UnitCanvasReference> canvasReference;
    std::vector<Handle<Render::Renderer>> renderers;
    bool isEnabled = true;

    ORVANE_FIELDS(canvasReference, Animator)
    ORVANE_HANDLERS(OnMeshesUpdated)
};

} // namespace Orvane::Battle
