#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "platform/animation/declarations.h"
#include "platform/render/declarations.h"

namespace Orvane::Battle {

class MineRenderingDisabled;

// Switches a mine's drawing off while it is far from the player. What is added below it later is not switched.
class MineRendererController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnRenderingStateChange(const MineRenderingDisabled&);
    void HandleRenderingState();

    Optional<MineRenderingDisabled> renderingDisabled;
    std::vector<Handle<Render::Renderer>> renderers;
    std::vector<Handle<Animation::ParticleSystem>> particleSystems;
    bool isCollected = false;

    ORVANE_FIELDS(renderingDisabled)
    ORVANE_HANDLERS((OnRenderingStateChange, OnDefined | OnUndefined))
};

} // namespace Orvane::Battle
