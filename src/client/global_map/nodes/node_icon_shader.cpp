#include "client/global_map/nodes/node_icon_shader.h"

#include "platform/base/process_state.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/properties.h"
#include "platform/render/shader.h"

namespace Orvane::Client::GlobalMap {
namespace {

// A location's picture leaves what lies beyond its walls bare: there the background shows. The picture keeps its own
// colours, tinted by the border colour that the icon gives it.
constexpr const char* NodeIconSource = R"(
uniform vec4 _GradientColor;
uniform float _IsOnlyBorder, _IconType;

vec4 Shade() {
    vec4 texel = Picture();
    if (_IsOnlyBorder > 0.5) {
        return texel * color;
    }
    vec3 picture = mix(_GradientColor.rgb, texel.rgb * color.rgb, texel.a);
    return vec4(picture, max(texel.a, _GradientColor.a) * color.a);
}
)";

struct NodeIconShader {
    NodeIconShader() {
        Render::PropertyBlock defaults;
        defaults.SetColor("_GradientColor", Color(0, 0, 0, 0));
        defaults.SetFloat("_IsOnlyBorder", 0);
        defaults.SetFloat("_IconType", 0);
        Value = Canvas::CanvasShader::Define(NodeIconShaderName, NodeIconSource, defaults);
    }

    Ref<Render::Shader> Value;
};

} // namespace

void DefineNodeIconShader() {
    ProcessState::Get<NodeIconShader>();
}

} // namespace Orvane::Client::GlobalMap
