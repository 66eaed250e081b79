#pragma once

#include "platform/animation/particles/particle_system.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Orvane::Animation {

enum class ParticleFacing : std::uint8_t {
    Viewer,   // turned towards the camera
    Ground,   // lying flat
    Velocity, // towards the camera, its height along its flight
    Rotation, // as its three angles say: unturned it lies flat, as wide as its x and as long as its z
};
ORVANE_ENUM(ParticleFacing, Viewer, Ground, Velocity, Rotation)

// Draws the particles of the system on its object as quads in the world. Without a material they are soft dots.
class ParticleRenderer final : public Render::Renderer {
public:
    ParticleRenderer() { SetCastsShadows(false); }

    Bounds WorldBounds() const override;
    void Submit(Render::DrawList& list) override;

    ParticleFacing Facing = ParticleFacing::Viewer;
    // Whether the soft dots add their light to the picture or cover it.
    bool Glows = false;
    // Gives the shader Custom1.xy and the share of the age in its second texture coordinates, and Custom2 in its third.
    bool SendsCustomData = false;

private:
    void OnEnabled() override;

    Matrix4 ToWorld() const;
    // Half its width and half its height, as vectors in the world.
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, const Render::View& view,
                                       const Matrix4& toWorld) const;

    Handle<ParticleSystem> system;
    Render::Mesh quads;

    ORVANE_FIELDS(Facing, Glows, SendsCustomData)
};

} // namespace Orvane::Animation
