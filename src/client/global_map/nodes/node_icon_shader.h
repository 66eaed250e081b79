#pragma once

#include <string_view>

#include "platform/canvas/graphic.h"

namespace Orvane::Client::GlobalMap {

// The shader of a node's picture on the map: the picture inside a band of the node's background colour
// ("_GradientColor"), which also shows where the picture is bare; with "_IsOnlyBorder" set, only the image in its tint.
// "_IconType" is the node's preview type. The node's blueprint names it through the material "ui/global_map/node_icon".
constexpr std::string_view NodeIconShaderName = "Orvane/NodeIcon";

// Defines the shader once for the process; the folder's registration calls it before any content is loaded.
void DefineNodeIconShader();

// Tells the node icon's shader where each point of the picture lies in its rectangle, from 0 to 1 (channel1.xy), so
// that it can draw the band round the picture.
class NodeIconPlace final : public Canvas::MeshModifier {
public:
    void Modify(Canvas::CanvasMesh& mesh) override;
};

} // namespace Orvane::Client::GlobalMap
