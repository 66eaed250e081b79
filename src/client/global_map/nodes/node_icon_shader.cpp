#include "client/global_map/nodes/node_icon_shader.h"

#include "platform/base/process_state.h"
#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/properties.h"
#include "platform/render/shader.h"

namespace Orvane::Client::GlobalMap {
namespace {

// The picture fills the disc but for a band at its rim, which takes the background colour; where the picture is bare,
// the colour shows too. The picture keeps its own colours, tinted by the border colour that the icon gives it.
constexpr const char* NodeIconSource = R"(
uniform vec4 _GradientColor;
uniform float _IsOnlyBorder, _IconType;

vec4 Shade() {
    vec4 texel = Picture();
    if (_IsOnlyBorder > 0.5) {
        return texel * color;
    }
    float rim = length(channel1.xy - 0.5) * 2.0;
    float pixel = max(fwidth(rim), 0.001);
    float band = clamp((rim - 0.8) / pixel + 0.5, 0.0, 1.0);
    float shown = texel.a * (1.0 - band);
    vec3 picture = mix(_GradientColor.rgb, texel.rgb * color.rgb, shown);
    return vec4(picture, max(shown, _GradientColor.a) * color.a);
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

void NodeIconPlace::Modify(Canvas::CanvasMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    const Vector2 size = Max(rect.Size(), Vector2(SmallestNormalFloat));
    for (Canvas::Vertex& vertex : mesh.Vertices()) {
        const Vector2 place = (vertex.Position - rect.Min()) / size;
        vertex.Channels[0] = Vector4(place.x, place.y, 0, 0);
    }
}

} // namespace Orvane::Client::GlobalMap
