#pragma once

#include <string_view>

namespace Orvane::Client::GlobalMap {

// The shader of a node's picture on the map: the picture over the node's background colour ("_GradientColor"), or with
// "_IsOnlyBorder" set only the image's own shape in its tint. "_IconType" is the node's preview type. The node's
// blueprint names it through the material "ui/global_map/node_icon".
constexpr std::string_view NodeIconShaderName = "Orvane/NodeIcon";

// Defines the shader once for the process; the folder's registration calls it before any content is loaded.
void DefineNodeIconShader();

} // namespace Orvane::Client::GlobalMap
