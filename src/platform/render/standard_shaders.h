#pragma once

#include <string_view>
#include <vector>

#include "platform/render/render_state.h"
#include "platform/render/shader.h"

// The shaders that are always there; docs/rendering.md lists their properties.
namespace Orvane::Render::StandardShaders {

// Lit by the sun and the sky, casting and receiving shadows.
constexpr std::string_view SimpleLit = "Orvane/SimpleLit";
constexpr std::string_view Terrain = "Orvane/Terrain";
constexpr std::string_view Diffuse = "Tamsfell/Diffuse";
// The same with a fresnel rim and a "Highlight" pass for the silhouette behind obstacles.
constexpr std::string_view Character = "Orvane/Character";
constexpr std::string_view CharacterTransparent = "Orvane/CharacterTransparent";
// For effects: not lit, see-through, both sides.
constexpr std::string_view Unlit = "Orvane/Unlit";
constexpr std::string_view Additive = "Orvane/Additive";

// A character marks the pixels where it can be seen. Its silhouette leaves those out, and marks its own, so that it
// is blended only once where limbs overlap.
constexpr StencilState MarkVisible{Comparison::Always, 1, StencilWrite::Replace};
constexpr StencilState OnlyUnmarked{Comparison::NotEqual, 1, StencilWrite::Replace};
// A mark that passes over the characters keeps a value of its own, so that only its own pixels stop it.
constexpr StencilState MarkVisibleApart{Comparison::Always, 2, StencilWrite::Replace};
constexpr StencilState OnlyUnmarkedApart{Comparison::NotEqual, 2, StencilWrite::Replace};

std::vector<ShaderDescription> Describe();

} // namespace Orvane::Render::StandardShaders
