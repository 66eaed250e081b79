#include "client/tutorial/tutorial_selection_shader.h"

#include "platform/base/process_state.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/render/properties.h"
#include "platform/render/shader.h"

namespace Orvane::Client::Tutorial {
namespace {

// "_SelectionBounds" holds the selection's size in root units and its centre as a share of the root; a circle is as
// wide as the longer side of the selection's box. Each of "_BorderCorners" rounds one corner of a rectangle, from 0 to
// fully.
constexpr const char* TutorialSelectionSource = R"(
uniform vec4 _WidthHeight, _SelectionBounds, _BorderCorners;
uniform float _SelectionType;

float Distance(vec2 place) {
    vec2 centre = _SelectionBounds.zw * _WidthHeight.xy;
    vec2 halfSize = max(_SelectionBounds.xy * 0.5, vec2(0.0));
    vec2 offset = place - centre;
    if (_SelectionType > 0.5) {
        return length(offset) - max(halfSize.x, halfSize.y);
    }
    float corner = offset.x < 0.0 ? (offset.y < 0.0 ? _BorderCorners.x : _BorderCorners.y)
                                  : (offset.y < 0.0 ? _BorderCorners.w : _BorderCorners.z);
    float radius = clamp(corner, 0.0, 1.0) * min(halfSize.x, halfSize.y);
    vec2 outside = abs(offset) - halfSize + radius;
    return length(max(outside, 0.0)) + min(max(outside.x, outside.y), 0.0) - radius;
}

vec4 Shade() {
    vec2 place = uv * max(_WidthHeight.xy, vec2(1.0));
    float distance = Distance(place);
    float pixel = max(fwidth(distance), 0.001);
    float open = clamp(0.5 - distance / pixel, 0.0, 1.0);
    float rim = clamp(1.0 - abs(distance - 3.0) / (3.0 + pixel), 0.0, 1.0);
    vec4 dark = vec4(color.rgb, color.a * (1.0 - open));
    vec4 gold = vec4(0.94, 0.72, 0.29, 1.0);
    return mix(dark, vec4(gold.rgb, gold.a * color.a), rim);
}
)";

struct TutorialSelectionShader {
    TutorialSelectionShader() {
        Render::PropertyBlock defaults;
        defaults.SetFloat("_SelectionType", 0);
        defaults.SetVector("_WidthHeight", {1, 1, 0, 0});
        defaults.SetVector("_SelectionBounds", {0, 0, 0.5f, 0.5f});
        defaults.SetVector("_BorderCorners", {0, 0, 0, 0});
        Value = Canvas::CanvasShader::Define(TutorialSelectionShaderName, TutorialSelectionSource, defaults);
    }

    Ref<Render::Shader> Value;
};

} // namespace

void DefineTutorialSelectionShader() {
    ProcessState::Get<TutorialSelectionShader>();
}

} // namespace Orvane::Client::Tutorial
