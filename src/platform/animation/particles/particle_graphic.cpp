/*
 * Builds one canvas quad for each particle of the system found on the same object when enabled.
 * Each change of the system marks the mesh dirty, which is what brings new particle positions into
 * the picture.
 */
#include "platform/animation/particles/particle_graphic.h"

#include "platform/animation/particles/soft_dot.h"

namespace Orvane::Animation {

void ParticleGraphic::OnEnabled() {
    Graphic::OnEnabled();
    system = GetComponent<ParticleSystem>();
    if (system) {
        changes = system->Changed.Subscribe(this, &ParticleGraphic::MarkMeshDirty);
    }
}

void ParticleGraphic::BuildMesh(Canvas::CanvasMesh& mesh) {
    if (!system) {
        return;
    }
    mesh.SetTexture(sprite ? sprite->Texture : SoftDot::Texture());
    const Rect uv = sprite ? sprite->Uv : Canvas::FullUv;
    for (const Particle& particle : system->Particles()) {
        const Vector3 center =
            system->IsInWorldSpace() ? GetTransform().PointToLocal(particle.Position) : particle.Position;
        const Vector2 size(system->SizeOf(particle));
        const Quaternion turn = RotationAround(Axis::Forward, particle.Rotation.z);
        const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
        for (Canvas::Vertex& corner : mesh.AddQuad(area, system->ColorOf(particle) * GetColor(), uv)) {
            // The quad was laid around the origin, so it is turned there first and only then moved
            // to the particle; the cast drops the depth.
            corner.Position = Vector2(center + turn * Vector3(corner.Position, 0));
        }
    }
}

} // namespace Orvane::Animation
