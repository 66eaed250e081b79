#pragma once

#include "platform/animation/particles/particle_system.h"
#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"

namespace Orvane::Animation {

// Draws the particles of the system on its object on the canvas, in the units of the canvas and without their depth.
// Without a sprite they are soft dots.
class ParticleGraphic final : public Canvas::Graphic {
public:
    ParticleGraphic() : Graphic(false) {}

private:
    void OnEnabled() override;
    void BuildMesh(Canvas::CanvasMesh& mesh) override;

    Ref<Render::Sprite> sprite;

    Handle<ParticleSystem> system;
    ScopedSubscription changes;

    ORVANE_FIELDS(sprite)
};

} // namespace Orvane::Animation
