#pragma once

#include <string_view>
#include <vector>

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

std::vector<ShaderDescription> Describe();

} // namespace Orvane::Render::StandardShaders
