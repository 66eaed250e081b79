#pragma once

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

// Things to put in front of a camera.
namespace Orvane::Testing {

// Flat-shaded, with the colour in its vertices.
Render::MeshData BoxMesh(const Bounds& box, const Color& color = Colors::White);

// The lit material unless another is given.
Handle<Render::MeshRenderer> AddBox(const Vector3& center, const Vector3& size, const Color& color = Colors::White,
                                    Ref<Render::Material> material = {});
Handle<Render::Camera> AddCamera(const Vector3& position, const Vector3& target, float fieldOfView = 40);

// Not lit, so that its pixels have exactly this colour. Opaque when the colour is.
Ref<Render::Material> PlainMaterial(const Color& color);

} // namespace Orvane::Testing
