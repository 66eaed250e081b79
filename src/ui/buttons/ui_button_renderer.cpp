/*
 * Draws a button as one quad on which a shader works out the shape, the border and the glow.
 * UpdateProperties stores the form and the look, and BuildMesh packs them into the channels of the
 * vertices, which lets buttons of different looks share a material. The shader reads the channels
 * by position, so the packing and the shader text have to change together.
 */
#include "ui/buttons/ui_button_renderer.h"

#include "platform/base/process_state.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/drawing/canvas_shader.h"

namespace Orvane::UI {

namespace {

// channel1: width, height, form and effect. channel2: fill offset, fill corner, border thickness and border corner.
// channel3: the colour of the border.
constexpr const char* ShaderSource = R"(
float Outside(vec2 point, vec2 extent, float corner) {
    float shorter = min(extent.x, extent.y);
    if (channel1.z > 0.5) {
        return length(point) - shorter;
    }
    corner = min(corner, shorter);
    vec2 beyond = abs(point) - extent + corner;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

vec4 Shade() {
    vec2 extent = channel1.xy * 0.5;
    vec2 point = (uv - 0.5) * channel1.xy;
    float pixel = max(length(vec4(dFdx(point), dFdy(point))) * 0.7071, 0.001);
    float edge = Outside(point, extent, channel2.w);
    float inside = clamp(0.5 - edge / pixel, 0.0, 1.0);
    float fill = clamp(0.5 - Outside(point, extent - channel2.x, channel2.y) / pixel, 0.0, 1.0);
    float border = inside - clamp(0.5 - (edge + channel2.z) / pixel, 0.0, 1.0);
    float glow = channel1.w * 0.6 * (1.0 - inside) * exp(-max(edge, 0.0) / (0.08 * min(extent.x, extent.y)));
    float rim = min(border + glow, 1.0) * channel3.a;
    float alpha = rim + fill * (1.0 - rim);
    return vec4(mix(color.rgb, channel3.rgb, rim / max(alpha, 0.001)), alpha * color.a);
}
)";

struct ButtonMaterial {
    Ref<Render::Material> Value =
        MakeRef<Render::Material>(Canvas::CanvasShader::Define(UIButtonRenderer::ShaderName, ShaderSource));
};

} // namespace

void UIButtonRenderer::UpdateProperties(ButtonFormType formType, const UIButtonVisualState& state) {
    // The colours come from the look, so the graphic's own one is held at white.
    SetColor(Colors::White);
    Set(buttonFormType, formType);
    Set(visualState, state);
}

void UIButtonRenderer::BuildMesh(Canvas::CanvasMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    // Leaving here also keeps the division by the size below from meeting a zero.
    if (rect.IsEmpty()) {
        return;
    }
    const UIButtonVisualState& look = visualState;
    // A 200 by 100 rectangle with an offset of 0.1 gets a margin of 10 on each side. The quad is
    // then 220 by 120 and its uv runs from -0.05 to 1.05 across and from -0.1 to 1.1 down, so 0 to
    // 1 still spans the rectangle itself.
    const Vector2 margin(Min(rect.Width, rect.Height) * look.AdditionalOffset);
    const Vector2 uvMargin = margin / rect.Size();
    for (Canvas::Vertex& vertex : mesh.AddQuad(Rect::FromCorners(rect.Min() - margin, rect.Max() + margin),
                                               look.FillColor, Rect::FromCorners(-uvMargin, 1.0f + uvMargin))) {
        // The size sent is that without the margin, as the shader measures the edge from it. The
        // form goes as its enum number, and the shader takes anything above 0.5 for a circle,
        // whose radius is half the shorter side.
        vertex.Channels = {Vector4(rect.Size(), static_cast<int>(buttonFormType), look.IsEffectActive ? 1 : 0),
                           Vector4(look.FillOffset, look.FillCorner, look.BorderThickness, look.BorderCorner),
                           look.BorderColor.ToVector()};
    }
}

Render::Material* UIButtonRenderer::MaterialForDrawing() {
    // A material set on the graphic comes before the shared one. The caller gets a bare pointer
    // and does not own it.
    return GetMaterial() ? GetMaterial().Get() : ProcessState::Get<ButtonMaterial>().Value.Get();
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::UIButtonRenderer)
