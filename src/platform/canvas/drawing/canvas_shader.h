#pragma once

#include <string_view>

#include "platform/base/object.h"
#include "platform/render/properties.h"

namespace Orvane::Render {
class Material;
class Shader;
} // namespace Orvane::Render

// Shaders that understand the vertices and the batches of a canvas.
namespace Orvane::Canvas::CanvasShader {

constexpr std::string_view DefaultName = "Orvane/Canvas";
constexpr std::string_view EffectName = "Orvane/CanvasEffect";
// Smears a picture by "_BlurAmount", from 0 to 1: sideways with "_IsHorizontal", else up and down.
constexpr std::string_view BlurName = "Orvane/CanvasBlur";

// Defines a shader from GLSL that holds a function `vec4 Shade()`, which gives the colour of a pixel. It may read
// `color`, `uv` and `channel1` to `channel3`, and call `Picture()` for the texture at `uv`, or `PictureAt(place)`.
// Masks and the alpha of canvas groups are seen to, as long as the result's alpha is multiplied by `color.a`.
Ref<Render::Shader> Define(std::string_view name, std::string_view source, Render::PropertyBlock defaults = {});

// Makes the shaders above known to material files.
void DefineStandard();

bool IsUsedBy(const Render::Material& material);

const Ref<Render::Material>& DefaultMaterial();
// Reads what GraphicEffect writes into the channels.
const Ref<Render::Material>& EffectMaterial();

// Where a batch puts its textures.
Render::PropertyId TextureSlot(int index);
Render::PropertyId MaskSlot();

} // namespace Orvane::Canvas::CanvasShader
