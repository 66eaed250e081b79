/*
 * Blurs the bright parts of a picture and adds them back to it, in passes that each cover their
 * target with one triangle. Apply extracts the brightness into the first step, shrinks it through
 * the smaller ones, blends it back up to the first and combines that with the picture. The order
 * matters, as a pass reads what an earlier one left. All passes share one material, so Draw sets
 * the texel size anew each time.
 */
#include "platform/render/pipeline/bloom_filter.h"

namespace Orvane::Render {
namespace {

// The triangle reaches from -1 to 3, so uv runs from 0 to 2 over it and from 0 to 1 over the
// target.
constexpr const char* CoverVertex = R"(
out vec2 uv;

void main() {
    uv = inPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(inPosition, 1.0);
}
)";

constexpr const char* Common = R"(
uniform sampler2D _BaseMap, _GlowMap;
uniform vec2 _Texel;
uniform float _Threshold, _Intensity;
in vec2 uv;

vec3 Blurred() {
    vec2 mirrored = vec2(-_Texel.x, _Texel.y);
    return (texture(_BaseMap, uv + _Texel).rgb + texture(_BaseMap, uv - _Texel).rgb +
            texture(_BaseMap, uv + mirrored).rgb + texture(_BaseMap, uv - mirrored).rgb) * 0.25;
}
)";

// The picture holds nothing brighter than white, so the glow sets in below the threshold and is half on at it.
constexpr const char* Extract = R"(
void main() {
    vec3 color = Blurred();
    float brightness = max(color.r, max(color.g, color.b));
    outColor = vec4(color * smoothstep(_Threshold - 0.15, _Threshold + 0.15, brightness), 1.0);
}
)";

constexpr const char* Shrink = "void main() { outColor = vec4(Blurred(), 1.0); }";
constexpr const char* Widen = "void main() { outColor = vec4(Blurred(), 0.65); }";
// At an intensity of 1 the glow counts double over black, but only 0.3 times over white (2.0 -
// 1.7).
constexpr const char* Combine = R"(
void main() {
    vec3 color = texture(_BaseMap, uv).rgb;
    // Less is added to what is bright already, which would only lose its shading.
    outColor = vec4(color + texture(_GlowMap, uv).rgb * _Intensity * (2.0 - 1.7 * color), 1.0);
}
)";

Ref<Shader> BloomShader() {
    const auto pass = [](const char* tag, const char* body, RenderState state) {
        // These are set on top of the state passed in, so that Widen keeps its blending.
        state.DepthTest = Comparison::Always;
        state.DepthWrite = false;
        state.Cull = CullMode::Off;
        return ShaderPass{.Tag = tag, .Vertex = CoverVertex, .Fragment = std::string(Common) + body, .State = state};
    };
    return Shader::Define({.Name = "Orvane/Bloom",
                           .Passes = {pass("Extract", Extract, {}), pass("Shrink", Shrink, {}),
                                      pass("Widen", Widen, RenderState::Blended()), pass("Combine", Combine, {})}});
}

} // namespace

BloomFilter::BloomFilter(Gl::Device& device) : device(device), material(BloomShader()) {
    cover.Edit().SetPositions(std::array{Vector3(-1, -1, 0), Vector3(-1, 3, 0), Vector3(3, -1, 0)});
    cover.Edit().SetTriangles(std::array{0, 1, 2});
    for (Ref<RenderTexture>& step : steps) {
        step = MakeRef<RenderTexture>(1, 1, SurfaceKind::Color);
    }
    // Bound once: Apply resizes this same texture and never replaces it.
    material.SetTexture("_GlowMap", steps.front());
}

void BloomFilter::Apply(const Bloom& bloom, const RenderTexture& picture, const RenderTexture& target) {
    // A picture 1920 wide gives steps of 960, 480 and 240 with Half, otherwise of 480, 240 and
    // 120.
    for (int divisor = bloom.Downscale == BloomDownscale::Half ? 2 : 4; const Ref<RenderTexture>& step : steps) {
        step->Resize(picture.Width() / divisor, picture.Height() / divisor);
        divisor *= 2;
    }
    material.SetFloat("_Threshold", bloom.Threshold);
    material.SetFloat("_Intensity", bloom.Intensity);

    Draw("Extract", picture, *steps.front());
    for (int step = 1; step < StepCount; ++step) {
        Draw("Shrink", *steps[step - 1], *steps[step]);
    }
    // No step is cleared before this, since each still holds its own shrunk picture, over which
    // the smaller one is blended.
    for (int step = StepCount - 1; step > 0; --step) {
        Draw("Widen", *steps[step], *steps[step - 1]);
    }
    Draw("Combine", picture, target);
}

void BloomFilter::Draw(PropertyId pass, const RenderTexture& source, const RenderTexture& target) {
    // Blurred steps by texels of the texture it reads, so the size is the source's, not the
    // target's.
    material.SetVector("_Texel", Vector4(1.0f / Vector2(source.Width(), source.Height()), 0, 0));
    device.SetTarget(target);
    device.Draw({.Mesh = &cover, .Range = {0, 3}, .Material = &material, .BaseMap = &source}, material.FindPass(pass));
}

} // namespace Orvane::Render
