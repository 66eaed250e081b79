/*
 * Switches materials between surface modes and answers questions about them, and holds two
 * components, one that turns towards the camera and one that builds a highlighted copy of an
 * object's meshes. The mode lives in the material as a float. The setters store it and then call
 * UpdateMaterialBySurfaceType, which reads it back and derives the blending, depth writing,
 * keywords and queue from it. The queries read the same float, so changing it without that call
 * leaves the render state behind.
 */
#include "battle/render/vfx/materials/tamsfell_shaders.h"

#include "platform/base/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_state.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace TamsfellShaders {

namespace {

const Render::PropertyId Mode("_Mode");
const Render::PropertyId SourceBlend("_SrcBlend");
const Render::PropertyId DestinationBlend("_DstBlend");
const Render::PropertyId ZWrite("_ZWrite");
const Render::PropertyId Decal("_Decal");
const Render::PropertyId RenderType("RenderType");
const Render::PropertyId ShadowCaster("ShadowCaster");

// The float is truncated, not rounded, so 1.9 still reads as mode 1.
int ModeOf(const Render::Material& material) {
    return TruncateToInt<int>(material.GetFloat(Mode));
}

void SetMode(Render::Material& material, SurfaceType type) {
    // Must come before the update, which takes the mode from the material and not from an
    // argument.
    material.SetFloat(Mode, static_cast<float>(type));
    UpdateMaterialBySurfaceType(material, false, false);
}

} // namespace

// With overrideZWrite set, the depth-write value already in the material is left alone; with
// keepRenderQueue set, so is its queue. A mode outside 0 to 2 changes no other state, but its
// queue still goes back to the shader's own unless it is kept.
void UpdateMaterialBySurfaceType(Render::Material& material, bool keepRenderQueue, bool overrideZWrite) {
    // Opaque and unknown modes keep this value; the other two replace it with a fixed queue.
    int queue = Render::RenderQueue::FromShader;
    switch (ModeOf(material)) {
    case 2:
        material.SetTag(RenderType, "Transparent");
        material.SetInt(SourceBlend, 5);
        material.SetInt(DestinationBlend, 10);
        if (!overrideZWrite) {
            material.SetInt(ZWrite, 0);
        }
        material.SetPassEnabled(ShadowCaster, false);
        material.SetKeyword(ALPHATEST_ON, false);
        material.SetKeyword(DITHERING, false);
        queue = 3000;
        break;
    case 1:
        material.SetTag(RenderType, "TransparentCutout");
        material.SetInt(SourceBlend, 1);
        material.SetInt(DestinationBlend, 0);
        if (!overrideZWrite) {
            material.SetInt(ZWrite, 1);
        }
        material.SetKeyword(ALPHATEST_ON, true);
        queue = 2450;
        break;
    case 0:
        material.SetTag(RenderType, "");
        material.SetInt(SourceBlend, 1);
        material.SetInt(DestinationBlend, 0);
        if (!overrideZWrite) {
            material.SetInt(ZWrite, 1);
        }
        material.SetPassEnabled(ShadowCaster, true);
        material.SetKeyword(ALPHATEST_ON, false);
        break;
    default:
        break;
    }
    if (!keepRenderQueue) {
        material.SetQueue(queue);
    }
}

void SetMaterialAsOpaque(Render::Material& material) {
    SetMode(material, SurfaceType::Opaque);
}

void SetMaterialAsCutout(Render::Material& material) {
    SetMode(material, SurfaceType::Cutout);
}

void SetMaterialAsTransparent(Render::Material& material) {
    SetMode(material, SurfaceType::Transparent);
}

bool isTransparent(const Render::Material& material) {
    return ModeOf(material) == 2;
}

bool isCutout(const Render::Material& material) {
    return ModeOf(material) == 1;
}

bool isDecal(const Render::Material& material) {
    // Truncated like the mode, so values from 1 up to but not including 2 count as a decal.
    return TruncateToInt<int>(material.GetFloat(Decal)) == 1;
}

bool isHideFrontOfPlayer(const Render::Material& material) {
    return material.HasKeyword(HIDE_FRONTOFPLAYER_KEYWORD);
}

bool hasTamsfellDiffuseShader(const Render::Material& material) {
    // An exact, case-sensitive match on the full shader name; a variant with a longer name does
    // not count.
    return material.GetShader()->Description().Name == "Tamsfell/Diffuse";
}

void SetHideFrontOfPlayer(Render::Material& material, bool isOn) {
    material.SetKeyword(HIDE_FRONTOFPLAYER_KEYWORD, isOn);
}

} // namespace TamsfellShaders

void Face2Camera::OnEnabled() {
    if (const Handle<Render::Camera> camera = Render::Camera::Main()) {
        mainCamera = &camera->GetTransform();
        return;
    }
    // Reached when there is no main camera yet. Until the routine finds one, mainCamera stays
    // empty and OnFrame leaves the rotation as it is.
    WaitForCamera();
}

Routine Face2Camera::WaitForCamera() {
    while (!Render::Camera::Main()) {
        // Yields once a frame, so the wait does not block the game.
        co_await NextFrame();
    }
    mainCamera = &Render::Camera::Main()->GetTransform();
}

void Face2Camera::OnFrame() {
    if (!mainCamera) {
        return;
    }
    const Vector3 camera = mainCamera->Position();
    Transform& own = GetTransform();
    // The target takes the object's own height, which keeps the object upright: with the camera at
    // (3, 10, 4) and the object at height 1, it looks at (3, 1, 4).
    own.LookAt({camera.x, own.Position().y, camera.z}, Axis::Up);
}

bool HighlightedObject::TryGenerate() {
    // One highlight per component: a second call returns false and builds nothing. The field is
    // also declared for writing from outside, so a highlight assigned there counts as made.
    if (highlight) {
        return false;
    }
    highlight = SceneObject::Create("Highlight " + Owner().Name(), Owner());
    highlight->GetTransform().SetPosition(GetTransform().Position());
    for (const Handle<Render::MeshRenderer>& renderer : GetComponentsInChildren<Render::MeshRenderer>()) {
        // The highlight hangs under the owner and so lies within the searched children. Skipping
        // what is inside it keeps copies from being copied.
        if (renderer->Owner().IsWithin(*highlight)) {
            continue;
        }
        const Handle<SceneObject> copy = SceneObject::Create(renderer->Owner().Name(), highlight);
        const Transform& source = renderer->GetTransform();
        // The copies sit directly under the highlight, without the parents of their sources, so
        // pose and scale are carried over in world terms.
        copy->GetTransform().SetPositionAndRotation(source.Position(), source.Rotation());
        copy->GetTransform().SetWorldScale(source.WorldScale());
        const Handle<Render::MeshRenderer> drawn = copy->AddComponent<Render::MeshRenderer>();
        drawn->SetMesh(renderer->GetMesh());
        // Takes the material held at this moment. SetMaterial only stores the reference, so a
        // later call does not reach copies already made.
        drawn->SetMaterial(highlightMaterial);
    }
    return true;
}

void HighlightedObject::OnDestroyed() {
    if (highlight) {
        highlight->DestroyNow();
    }
}

} // namespace Orvane::Battle
