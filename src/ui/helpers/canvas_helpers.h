#pragma once

#include "platform/animation/clip_player.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/graphic.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::UI {

// Draws the mesh of the renderer on its object flat, as it is posed in each frame, with that renderer's material.
// The renderer itself is best left disabled.
class MeshToCanvasRenderer final : public Canvas::Graphic {
public:
    Render::Material* MaterialForDrawing() override;

private:
    void OnEnabled() override;
    void OnFrame() override { MarkMeshDirty(); }
    void BuildMesh(Canvas::CanvasMesh& mesh) override;

    Handle<Render::Renderer> currentRenderer;
    Handle<Render::MeshRenderer> meshRenderer;
    Handle<Render::SkinnedMeshRenderer> skinnedMeshRenderer;
};

// Writes a colour, which a clip may drive, into the "_EmissionColor" of the materials of graphics.
class MeshMaterialEmissionColorController final : public Component {
    void OnFrame() override;

    Color color;
    std::vector<Handle<Canvas::Graphic>> canvasRenderers;

    ORVANE_FIELDS(color, canvasRenderers)
};

// Starts a looping clip, by default that of its own object, where the clock says, so that all copies move in step.
class AnimationSynchronize final : public Component {
    void OnEnabled() override;

    Handle<Animation::ClipPlayer> animation;

    ORVANE_FIELDS(animation)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::MeshToCanvasRenderer)
ORVANE_DESCRIBED_ONCE(Orvane::UI::MeshMaterialEmissionColorController)
ORVANE_DESCRIBED_ONCE(Orvane::UI::AnimationSynchronize)
