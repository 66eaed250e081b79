/*
 * Builds a graphic's mesh when it is asked for and describes it to the canvas. Setters only mark
 * the mesh dirty or tell the kept tree; the next description rebuilds what is stale, runs the
 * modifiers over it and adds material and tint. The material can come from a modifier, so the mesh
 * has to be up to date before the material is chosen.
 */
#include "platform/canvas/graphic.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/canvas/canvas_walk.h"
#include "platform/canvas/drawing/batcher.h"
#include "platform/canvas/drawing/canvas_shader.h"

namespace Orvane::Canvas {
namespace {

struct MeshRevisions {
    std::uint64_t Latest = 0;
};

Rect BoundsOf(const CanvasMesh& mesh) {
    // Inverted limits let the first vertex set both corners; an empty mesh would leave them
    // inverted, hence the plain Rect below.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vertex& vertex : mesh.Vertices()) {
        min = Min(min, vertex.Position);
        max = Max(max, vertex.Position);
    }
    return mesh.IsEmpty() ? Rect() : Rect::FromCorners(min, max);
}

} // namespace

void Graphic::FadeAlpha(float target, float seconds) {
    // The new fade starts from the present value, so nothing jumps: a fade from 1 to 0 over 2
    // seconds, redirected after 1, goes on from 0.5. With 0 seconds the target holds at once.
    fade.MoveTo(target, Clock::UnscaledTime(), seconds);
    TellCanvas();
}

void Graphic::FadeTint(const Color& target, float seconds) {
    tint.MoveTo(target, Clock::UnscaledTime(), seconds);
    TellCanvas();
}

Color Graphic::CurrentTint() const {
    const float time = Clock::UnscaledTime();
    return tint.At(time) * Colors::White.WithAlpha(fade.At(time));
}

Render::Material& Graphic::OwnMaterial() {
    // A material set since the last copy no longer matches ownMaterial, so it is copied in turn
    // and stays unchanged for its other users.
    if (!material || ownMaterial != material) {
        material = MakeRef<Render::Material>(material ? *material : *CanvasShader::DefaultMaterial());
        ownMaterial = material;
        TellCanvas();
    }
    return *material;
}

void Graphic::OnEnabled() {
    Element::OnEnabled();
    TellCanvas();
}

void Graphic::OnDisabled() {
    Element::OnDisabled();
    TellCanvas();
}

void Graphic::TellCanvas() const {
    if (keptIn) {
        keptIn->NoteGraphicChange(keptAt);
    }
}

bool Graphic::CatchesPointer(const Vector2& point) const {
    // Shrink moves the edges inwards, so the negated reach moves them outwards.
    const Insets outward{-reach.Left, -reach.Top, -reach.Right, -reach.Bottom};
    return takesPointer && outward.Shrink(GetRect().LocalRect()).Contains(point);
}

const CanvasMesh& Graphic::Mesh() {
    // Change comes first so that the rectangle is stored even when the mesh is dirty; otherwise
    // the next call would build it a second time.
    if (Change(meshRect, GetRect().LocalRect()) || isMeshDirty) {
        Rebuild();
    }
    return mesh;
}

void Graphic::Rebuild() {
    isMeshDirty = false;
    meshRevision = ++ProcessState::Get<MeshRevisions>().Latest;
    modifierMaterial = nullptr;
    mesh.Clear();
    Log::Guarded([&] {
        BuildMesh(mesh);
        ForEachElement(GetRect(), [&](Element& element) {
            if (auto* modifier = &element != this ? dynamic_cast<MeshModifier*>(&element) : nullptr) {
                modifier->Modify(mesh);
                // The first modifier in component order that asks for a material decides it; later
                // ones still change the mesh.
                modifierMaterial = modifierMaterial ? modifierMaterial : modifier->RequiredMaterial();
            }
        });
    });
    meshBounds = BoundsOf(mesh);
}

Render::Material* Graphic::MaterialForDrawing() {
    return material ? material.Get() : modifierMaterial.Get();
}

DrawItem Graphic::Describe() {
    Mesh();
    return Described();
}

DrawItem Graphic::DescribeWithKeptRect() {
    if (isMeshDirty) {
        Rebuild();
    }
    return Described();
}

// A fade under way gives another tint in each frame: the kept tree is told, so that it describes it again.
DrawItem Graphic::Described() {
    Render::Material* chosen = MaterialForDrawing();
    const float time = Clock::UnscaledTime();
    // Telling the canvas until the end also brings one description after it, which gives the exact
    // target.
    if (time < fade.Start + fade.Duration || time < tint.Start + tint.Duration) {
        TellCanvas();
    }
    return {.Mesh = &mesh,
            .Revision = meshRevision,
            .MeshBounds = meshBounds,
            .Material = chosen ? chosen : CanvasShader::DefaultMaterial().Get(),
            .HasCanvasShader = !chosen || CanvasShader::IsUsedBy(*chosen),
            .Tint = tint.At(time) * Colors::White.WithAlpha(fade.At(time))};
}

void MeshModifier::MarkMeshDirty() const {
    if (!GetType() || !IsAlive()) {
        return;
    }
    for (const Handle<Graphic>& graphic : GetRect().GetRoles().Graphics) {
        graphic->MarkMeshDirty();
    }
}

} // namespace Orvane::Canvas
