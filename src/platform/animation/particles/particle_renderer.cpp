/*
 * Turns the particles of the system on its object into a single mesh of quads, rebuilt at each
 * Submit because the quads may depend on the view. Corners are computed in world space: ToWorld
 * brings in the object's transform when the particles are local, and AxesOf gives each quad its
 * directions. Custom data goes into a second vertex stream, present only when asked for.
 */
#include "platform/animation/particles/particle_renderer.h"

#include "platform/animation/particles/soft_dot.h"
#include "platform/scene/transform.h"

namespace Orvane::Animation {

namespace {

using Render::VertexAttribute;

// The members must keep the order and sizes of stream 0 in LayoutOf, since the mesh memory is
// written through this type.
struct QuadVertex {
    Vector3 Position;
    Color Tint;
    Vector2 Uv;
};

// Matches stream 1 of LayoutOf in the same way: three floats, then four.
struct CustomVertex {
    Vector3 First;
    Vector4 Second;
};

Render::VertexLayout LayoutOf(bool withCustomData) {
    Render::VertexLayout layout{{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4}, {VertexAttribute::Uv0, 2}};
    if (withCustomData) {
        layout.Add({.Attribute = VertexAttribute::Uv1, .Dimension = 3, .Stream = 1});
        layout.Add({.Attribute = VertexAttribute::Uv2, .Dimension = 4, .Stream = 1});
    }
    return layout;
}

} // namespace

Bounds ParticleRenderer::WorldBounds() const {
    // This check also guards ToWorld, which needs a system.
    if (!system || system->ParticleCount() == 0) {
        return {GetTransform().Position()};
    }
    Bounds bounds{system->Particles().front().Position};
    for (const Particle& particle : system->Particles()) {
        // Half the length of the size reaches the corners however the quad is turned: 3 by 4 by 0
        // gives 2.5.
        bounds.Include({particle.Position, Vector3(Length(system->SizeOf(particle)) / 2)});
    }
    return bounds.Transformed(ToWorld());
}

void ParticleRenderer::Submit(Render::DrawList& list) {
    const int count = system ? system->ParticleCount() : 0;
    if (count == 0) {
        return;
    }
    Render::MeshData& data = quads.Edit();
    data.DeclareVertices(LayoutOf(SendsCustomData), count * 4);
    data.DeclareIndices(Render::IndexFormat::UInt32, count * 6);
    const auto vertices = data.Vertices<QuadVertex>();
    auto index = data.Indices<int>().begin();

    const Matrix4 toWorld = ToWorld();
    int vertex = 0;
    for (const Particle& particle : system->Particles()) {
        // `vertex` is still the particle's first corner here and moves on only in the corner loop
        // below. The second particle gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            *index++ = vertex + corner;
        }
        if (SendsCustomData) {
            const CustomVertex custom{{Vector2(particle.Custom1), particle.AgeShare()}, particle.Custom2};
            std::ranges::fill(data.Vertices<CustomVertex>(1).subspan(vertex, 4), custom);
        }
        const Vector3 center = TransformPoint(toWorld, particle.Position);
        const auto [right, up] = AxesOf(particle, list.GetView(), toWorld);
        const Color tint = system->ColorOf(particle);
        for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
            // Corners run from -1 to 1 and become texture coordinates from 0 to 1, so (-1, 1) is
            // at (0, 1).
            vertices[vertex++] = {center + right * corner.x + up * corner.y, tint, (corner + 1.0f) / 2.0f};
        }
    }
    SubmitMaterials(list, {.Mesh = &quads});
}

void ParticleRenderer::OnEnabled() {
    Renderer::OnEnabled();
    system = GetComponent<ParticleSystem>();
    // A material that is already set is kept, and Glows then plays no part.
    if (SharedMaterials().empty()) {
        SetMaterial(SoftDot::Material(Glows));
    }
}

Matrix4 ParticleRenderer::ToWorld() const {
    return system->IsInWorldSpace() ? IdentityMatrix : GetTransform().LocalToWorld();
}

std::pair<Vector3, Vector3> ParticleRenderer::AxesOf(const Particle& particle, const Render::View& view,
                                                     const Matrix4& toWorld) const {
    const Vector3 half = system->SizeOf(particle) / 2.0f;
    if (Facing == ParticleFacing::Ground || Facing == ParticleFacing::Rotation) {
        const bool isFlat = Facing == ParticleFacing::Ground;
        const Quaternion turn = RotationFromEuler(isFlat ? Axis::Up * particle.Rotation.z : particle.Rotation);
        return {TransformVector(toWorld, turn * Axis::Right * half.x),
                TransformVector(toWorld, turn * Axis::Forward * half.z)};
    }
    // A quad that faces the camera ignores the object's rotation, so only its scale is taken over,
    // from the length of the first axis.
    const float scale = Length(Vector3(toWorld[0]));
    float roll = particle.Rotation.z;
    if (Facing == ParticleFacing::Velocity) {
        // Seen from the camera, the velocity gives the roll that lays the quad's height along the
        // flight on the screen.
        const Vector3 seen = Inverse(view.Rotation) * TransformVector(toWorld, particle.Velocity);
        roll = SignedAngle(Vector2(0, 1), Vector2(seen));
    }
    // The roll comes first, about the axis of view, and the camera's rotation then turns the quad
    // towards the viewer.
    const Quaternion turn = view.Rotation * RotationAround(Axis::Forward, roll);
    return {turn * Axis::Right * (half.x * scale), turn * Axis::Up * (half.y * scale)};
}

} // namespace Orvane::Animation
