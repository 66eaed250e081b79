#include "platform/canvas/drawing/canvas_shader.h"

#include "platform/base/process_state.h"
#include "platform/canvas/drawing/batcher.h"
#include "platform/render/material.h"

namespace Orvane::Canvas::CanvasShader {
namespace {

constexpr const char* Marker = "_IsCanvasShader";

constexpr const char* VertexSource = R"(
out vec4 color, channel1, channel2, channel3;
out vec2 uv, maskUv;
flat out vec3 style;

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
    color = inColor;
    uv = inUv0.xy;
    maskUv = inNormal.xy;
    style = vec3(inNormal.z, inUv0.zw);
    channel1 = inUv1;
    channel2 = inUv2;
    channel3 = inUv3;
}
)";

// The bias keeps a picture at full detail until it is shown at nearly half its size.
//
// The gaps are the samplers, the choice among them, and the shader's own part. The edge of a glyph is as wide as a
// pixel of the screen, whatever the scale: the field changes by 64 from one side of an atlas page to the other.
constexpr const char* FragmentSource = R"(
in vec4 color, channel1, channel2, channel3;
in vec2 uv, maskUv;
flat in vec3 style;
uniform sampler2D _MaskMap;
{0}
vec4 PictureAt(vec2 place) {{
    float pixel = length(vec4(dFdx(uv), dFdy(uv))) * 0.7071 * 64.0;
    int slot = int(style.x);
    vec4 texel = vec4(1.0);
    {1}
    if (style.y > 0.0) {{
        float width = pixel + style.z;
        texel = vec4(1.0, 1.0, 1.0, clamp((texel.a - max(style.y, min(width * 0.5, 0.5))) / width + 0.5, 0.0, 1.0));
    }}
    return texel;
}}

vec4 Picture() {{
    return PictureAt(uv);
}}

{2}

void main() {{
    outColor = Shade();
#ifdef HAS_MaskMap
    outColor.a *= mix(1.0, texture(_MaskMap, maskUv, -0.4).a, fract(style.x) * 2.0);
#endif
}}
)";

constexpr const char* DefaultSource = R"(
uniform vec4 _Color, _EmissionColor;

vec4 Shade() {
    return Picture() * color * _Color + vec4(_EmissionColor.rgb, 0.0);
}
)";

// channel1: the place in the rectangle from 0 to 1, and in canvas units. channel2: how grey, the kind of transition,
// its rate and its width. channel3: its colour.
constexpr const char* EffectSource = R"(
float Random(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Random(cell), Random(cell + vec2(1.0, 0.0)), blend.x),
               mix(Random(cell + vec2(0.0, 1.0)), Random(cell + vec2(1.0, 1.0)), blend.x), blend.y);
}

vec4 Shade() {
    vec4 result = Picture() * color;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), channel2.x);
    float rate = channel2.z;
    float width = max(channel2.w, 0.001);
    if (channel2.y > 1.5) {
        float along = channel1.x * 0.7 + (1.0 - channel1.y) * 0.3;
        float band = 1.0 - smoothstep(0.0, width, abs(along - mix(-width, 1.0 + width, rate)));
        result.rgb += channel3.rgb * channel3.a * band;
    } else if (channel2.y > 0.5) {
        float left = Noise(channel1.zw / 16.0) + width + 0.05 - rate * (1.05 + width);
        result.rgb = mix(result.rgb, channel3.rgb, channel3.a * (1.0 - smoothstep(0.05, 0.05 + width, left)));
        result.a *= smoothstep(0.0, 0.05, left);
    }
    return result;
}
)";

// The length of the smear is measured on the screen, so that it does not depend on the size of a sprite's sheet.
constexpr const char* BlurSource = R"(
uniform float _BlurAmount, _IsHorizontal;

vec4 Shade() {
    vec2 tap = (_IsHorizontal > 0.5 ? dFdx(uv) : dFdy(uv)) * _BlurAmount * 12.0;
    vec4 sum = vec4(0.0);
    for (int index = -3; index <= 3; ++index) {
        vec4 texel = PictureAt(uv + tap * float(index));
        sum += vec4(texel.rgb * texel.a, texel.a);
    }
    return vec4(sum.rgb / max(sum.a, 0.001), sum.a / 7.0) * color;
}
)";

struct StandardMaterials {
    StandardMaterials() {
        Render::PropertyBlock defaults;
        defaults.SetColor("_Color", Colors::White);
        Default = MakeRef<Render::Material>(Define(DefaultName, DefaultSource, defaults));
        Effect = MakeRef<Render::Material>(Define(EffectName, EffectSource));
        Define(BlurName, BlurSource);
    }

    Ref<Render::Material> Default;
    Ref<Render::Material> Effect;
};

} // namespace

Ref<Render::Shader> Define(std::string_view name, std::string_view source, Render::PropertyBlock defaults) {
    Render::ShaderPass pass{
        .Vertex = VertexSource, .State = Render::RenderState::Blended(), .Keywords = {"HAS_MaskMap"}};
    std::string samplers;
    std::string choice;
    for (int index = 0; index < Batch::MaxTextures; ++index) {
        const std::string_view slot = TextureSlot(index).Name();
        pass.Keywords.push_back(fmt::format("HAS{0}", slot));
        samplers += fmt::format("uniform sampler2D {0};\n", slot);
        choice += fmt::format("\n#ifdef HAS{0}\nif (slot == {1}) texel = texture({0}, place, -0.4);\n#endif\n", slot,
                              index + 1);
    }
    pass.Fragment = fmt::format(FragmentSource, samplers, choice, source);
    defaults.SetFloat(Marker, 1);
    return Render::Shader::Define(
        {.Name = std::string(name), .Queue = Render::RenderQueue::Transparent, .Passes = {pass}, .Defaults = defaults});
}

void DefineStandard() {
    ProcessState::Get<StandardMaterials>();
}

bool IsUsedBy(const Render::Material& material) {
    static const Render::PropertyId marker(Marker);
    return material.HasProperty(marker);
}

const Ref<Render::Material>& DefaultMaterial() {
    return ProcessState::Get<StandardMaterials>().Default;
}

const Ref<Render::Material>& EffectMaterial() {
    return ProcessState::Get<StandardMaterials>().Effect;
}

Render::PropertyId TextureSlot(int index) {
    static const std::array<Render::PropertyId, Batch::MaxTextures> slots{"_Slot1", "_Slot2", "_Slot3", "_Slot4",
                                                                          "_Slot5", "_Slot6", "_Slot7", "_Slot8"};
    return slots.at(static_cast<std::size_t>(index));
}

Render::PropertyId MaskSlot() {
    static const Render::PropertyId slot("_MaskMap");
    return slot;
}

} // namespace Orvane::Canvas::CanvasShader
