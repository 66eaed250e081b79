/*
 * Builds the descriptions of the standard shaders from GLSL sources, render states, keywords and
 * default properties. Basic sets what every shader here shares and puts the forward pass first;
 * Lit and Effect add their own defaults to it, and the two character shaders then change what Lit
 * returns. In the lit sources the vertex stage hands on shade and sunlight apart, and the fragment
 * stage scales the sunlight by the shadow lookup before it adds the two. A property that a source
 * multiplies by needs a neutral default here, or a material that leaves it unset would change in
 * look.
 */
#include "platform/render/standard_shaders.h"

namespace Orvane::Render::StandardShaders {
namespace {

// Faces are flat, so all light is worked out per vertex, once for sunlight and once for shade. A pixel only chooses
// between the two, which is what keeps a software rasteriser fast.
constexpr const char* LitVertex = R"(
uniform vec4 _BaseColor, _FlashColor, _EmissionColor, _BaseMapTransform;
uniform vec4 _Fresnel, _FresnelColor1, _FresnelColor2, _RimLight;
uniform float _Alpha;
uniform vec3 uSunDirection, uSunColor, uSkyColor, uGroundColor;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform mat4 uToShadow;
uniform float uShadowTexel;
out vec4 shaded;
out vec3 sunlight;
out vec3 surfacePoint;
#ifdef HAS_ShadowMap
out vec3 shadowPoint;
#endif
#ifdef HAS_BaseMap
out vec2 uv;
out vec3 overlay;
#endif

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = uViewProjection * vec4(position, 1.0);
    surfacePoint = position;
    vec3 toCamera = uCameraPosition - position;

    vec4 albedo = inColor * _BaseColor;
    albedo.a *= _Alpha;
    vec3 glow = vec3(0.0);
#if defined(_FRESNEL) || defined(_RIMLIGHT_FRESNEL)
    float edge = 1.0 - clamp(dot(normal, normalize(toCamera)), 0.0, 1.0);
    float rim = edge * edge;
#ifdef _RIMLIGHT_FRESNEL
    // Light from above and behind, which fades out below the given height.
    vec3 rimDirection = normalize(vec3(0.0, _RimLight.z, _RimLight.w + 0.0001));
    rim = edge * clamp(dot(normal, rimDirection) * 0.5 + 0.5, 0.0, 1.0);
    rim *= clamp((position.y - _RimLight.x) / max(_RimLight.y - _RimLight.x, 0.001), 0.0, 1.0);
#endif
    glow = (_FresnelColor1.rgb * rim + _FresnelColor2.rgb * (1.0 - edge)) * _Fresnel.x;
    albedo.rgb *= _Fresnel.y;
    albedo.a *= mix(1.0, edge, clamp(_Fresnel.w, 0.0, 1.0));
#endif

    vec3 shade = albedo.rgb * mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
#ifdef _EMISSION
    shade += inColor.rgb * _EmissionColor.rgb;
#endif
    float fog = uFogColor.a * clamp((length(toCamera) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    float surface = (1.0 - _FlashColor.a) * (1.0 - fog);
    vec3 added = mix(mix(glow, _FlashColor.rgb, _FlashColor.a), uFogColor.rgb, fog);
    shaded = vec4(shade * surface, albedo.a);
    sunlight = albedo.rgb * uSunColor * max(dot(normal, uSunDirection), 0.0) * surface;
#ifdef HAS_BaseMap
    uv = inUv0.xy * _BaseMapTransform.xy + _BaseMapTransform.zw;
    overlay = added;
#else
    shaded.rgb += added;
#endif
#ifdef HAS_ShadowMap
    // Looking the shadow up a little above the surface keeps a face from shading itself.
    shadowPoint = (uToShadow * vec4(position + (normal * 1.5 + uSunDirection) * uShadowTexel, 1.0)).xyz;
#endif
}
)";

// Below a "_NoiseMultiplier" of 1 the surface falls apart in cells of 12 cm: a cell whose noise is above the
// multiplier is gone, and those just below it glow, over a band as wide as "_NoiseFresnelFactor" says.
constexpr const char* LitFragment = R"(
uniform float _Cutoff, _DstBlend, _NoiseMultiplier, _NoiseFresnelFactor;
in vec4 shaded;
in vec3 sunlight;
in vec3 surfacePoint;
#ifdef HAS_ShadowMap
uniform sampler2DShadow _ShadowMap;
in vec3 shadowPoint;
#endif
#ifdef HAS_BaseMap
uniform sampler2D _BaseMap;
in vec2 uv;
in vec3 overlay;
#endif

void main() {
    vec4 color = shaded;
    float dissolving = 0.0;
    if (_NoiseMultiplier < 1.0) {
        float noise = fract(sin(dot(floor(surfacePoint * 8.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
        if (noise >= _NoiseMultiplier) {
            discard;
        }
        dissolving = step(_NoiseMultiplier - 0.08 * _NoiseFresnelFactor, noise);
    }
#ifdef HAS_ShadowMap
    color.rgb += sunlight * texture(_ShadowMap, shadowPoint);
#else
    color.rgb += sunlight;
#endif
#ifdef HAS_BaseMap
    color *= texture(_BaseMap, uv);
    color.rgb += overlay;
#endif
    color.rgb = mix(color.rgb, vec3(0.55, 0.9, 1.0), dissolving);
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) {
        discard;
    }
#endif
    // What is not blended must be solid in a render texture too.
    outColor = vec4(color.rgb, _DstBlend == 0.0 ? 1.0 : color.a);
}
)";

// Goes through the same WorldPosition as the lit pass, so that the shadow has the shape of what is
// seen.
constexpr const char* ShadowVertex = R"(
void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
)";

// Only the depth from rasterising counts, so there is no colour to write. Nothing is discarded
// either: a surface that is dissolving or cut out by alpha casts the shadow of its whole shape.
constexpr const char* ShadowFragment = "void main() {}";

// The silhouette is tested from a step nearer to the camera, so that feet in the floor or a weapon held before the
// body do not count as hidden.
constexpr const char* HighlightVertex = R"(
uniform vec4 _HighlightColor;
out vec4 color;

void main() {
    vec3 position = WorldPosition();
    vec3 toCamera = normalize(uCameraPosition - position);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vec4 nearer = uViewProjection * vec4(position + toCamera * 0.4, 1.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
    float facing = clamp(dot(WorldNormal(), toCamera), 0.0, 1.0);
    color = vec4(_HighlightColor.rgb * (1.0 - 0.3 * facing), _HighlightColor.a);
}
)";

// The alpha of "_HighlightColor" arrives here unchanged and sets how strongly the silhouette is
// blended.
constexpr const char* HighlightFragment = R"(
in vec4 color;

void main() {
    outColor = color;
}
)";

// Neither light nor fog is applied. The map transform scales by xy and then shifts by zw: with (2,
// 1, 0.5, 0) a u of 0.25 becomes 1. The uv is worked out without a base map too, because SOFT_DISC
// measures from it.
constexpr const char* EffectVertex = R"(
uniform vec4 _BaseColor, _Color, _Color1, _BaseMapTransform;
uniform float _Alpha;
out vec4 color;
out vec2 uv;

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
    color = inColor * _BaseColor * _Color * _Color1;
    color.a *= _Alpha;
    uv = inUv0.xy * _BaseMapTransform.xy + _BaseMapTransform.zw;
}
)";

constexpr const char* EffectFragment = R"(
uniform sampler2D _BaseMap;
in vec4 color;
in vec2 uv;

void main() {
    outColor = color;
#ifdef HAS_BaseMap
    outColor *= texture(_BaseMap, uv);
#endif
#ifdef SOFT_DISC
    outColor.a *= 1.0 - smoothstep(0.15, 0.5, length(uv - 0.5));
#endif
}
)";

// The forward pass has to be the first in the list, as TransparentCharacter keeps that one alone.
ShaderDescription Basic(std::string_view name, int queue, ShaderPass forward) {
    ShaderDescription shader{.Name = std::string(name), .Queue = queue};
    shader.Defaults.SetVector("_BaseColor", Vector4(1));
    shader.Defaults.SetVector("_BaseMapTransform", {1, 1, 0, 0});
    shader.Defaults.SetFloat("_Alpha", 1);
    // Both factors are copied as numbers before the pass is moved away below. LitFragment reads
    // "_DstBlend" and writes an alpha of 1 where it is 0.
    shader.Defaults.SetInt("_SrcBlend", static_cast<int>(forward.State.SourceBlend));
    shader.Defaults.SetInt("_DstBlend", static_cast<int>(forward.State.DestinationBlend));
    shader.Passes.push_back(std::move(forward));
    return shader;
}

// Gives a shader two passes: the forward one with `state`, and a shadow caster that keeps the
// default state whatever `state` says.
ShaderDescription Lit(std::string_view name, int queue, const RenderState& state) {
    // Each keyword switches an #ifdef in LitVertex or LitFragment. Those for the shadow map and
    // the base map also declare outputs of one stage that the other takes in, so both stages must
    // be built with the same set.
    const ShaderPass forward{
        .Vertex = LitVertex,
        .Fragment = LitFragment,
        .State = state,
        .Keywords = {"HAS_ShadowMap", "HAS_BaseMap", "_ALPHATEST_ON", "_EMISSION", "_FRESNEL", "_RIMLIGHT_FRESNEL"},
    };
    ShaderDescription shader = Basic(name, queue, forward);
    shader.Defaults.SetFloat("_Cutoff", 0.5f);
    // The alpha is the strength of the flash. At 0 the surface keeps all its light; at 0.25,
    // without fog, it keeps 0.75 of it and a quarter of the flash colour is added.
    shader.Defaults.SetVector("_FlashColor", Vector4(0));
    shader.Defaults.SetVector("_EmissionColor", Vector4(0));
    // x scales the glow, y the surface colour, and w says how far the alpha follows the edge.
    // These values leave colour and alpha as they are.
    shader.Defaults.SetVector("_Fresnel", {1, 1, 0, 0});
    // At 1 the fragment shader skips the noise altogether. At 0.5, with a factor of 1, cells with
    // noise from 0.5 up are gone and those from 0.42 up to it glow.
    shader.Defaults.SetFloat("_NoiseMultiplier", 1);
    shader.Defaults.SetFloat("_NoiseFresnelFactor", 1);
    shader.Passes.push_back({.Tag = "ShadowCaster", .Vertex = ShadowVertex, .Fragment = ShadowFragment});
    return shader;
}

// The forward pass marks the stencil where the character is seen, and the highlight pass then
// fills only pixels without that mark. The marks must therefore be there before the silhouette is
// drawn.
ShaderDescription SolidCharacter() {
    RenderState hidden = RenderState::Blended();
    // Passes only where the depth buffer already holds something nearer, so an obstacle must be
    // drawn before this pass to bring out the silhouette.
    hidden.DepthTest = Comparison::Greater;
    // As the first face drawn marks its pixel, a back face could otherwise take the place of the
    // front one and give its own shading.
    hidden.Cull = CullMode::Back;
    hidden.Stencil = OnlyUnmarked;

    ShaderDescription shader = Lit(Character, RenderQueue::Opaque, {.Stencil = MarkVisible});
    shader.Defaults.SetVector("_HighlightColor", {0.4f, 0.7f, 1, 0.7f});
    shader.Passes.push_back({.Tag = "Highlight",
                             .Vertex = HighlightVertex,
                             .Fragment = HighlightFragment,
                             .State = hidden,
                             .OnlyWith = "HIGHLIGHT_ON"});
    return shader;
}

ShaderDescription TransparentCharacter() {
    RenderState state = RenderState::Blended();
    // Blending would otherwise let the far side of the body show through the near one.
    state.Cull = CullMode::Back;
    ShaderDescription shader = Lit(CharacterTransparent, RenderQueue::Transparent, state);
    // Keeps the forward pass and drops the shadow caster that Lit appended, so this shader has no
    // pass that casts a shadow.
    shader.Passes.resize(1);
    return shader;
}

ShaderDescription Effect(std::string_view name, BlendFactor destination) {
    RenderState state = RenderState::Blended();
    // The only difference in state between the effect shaders. Where a source adds 0.3 with an
    // alpha of 0.5 over 0.5, OneMinusSourceAlpha gives 0.55 and One gives 0.8.
    state.DestinationBlend = destination;
    const ShaderPass forward{
        .Vertex = EffectVertex, .Fragment = EffectFragment, .State = state, .Keywords = {"HAS_BaseMap", "SOFT_DISC"}};
    ShaderDescription shader = Basic(name, RenderQueue::Transparent, forward);
    // EffectVertex multiplies the vertex colour by both of these and "_BaseColor", so white leaves
    // it unchanged.
    shader.Defaults.SetVector("_Color", Vector4(1));
    shader.Defaults.SetVector("_Color1", Vector4(1));
    return shader;
}

} // namespace

// Builds the whole list anew at each call. The first three shaders differ in name alone.
std::vector<ShaderDescription> Describe() {
    return {
        Lit(SimpleLit, RenderQueue::Opaque, {}),
        Lit(Terrain, RenderQueue::Opaque, {}),
        Lit(Diffuse, RenderQueue::Opaque, {}),
        SolidCharacter(),
        TransparentCharacter(),
        Effect(Unlit, BlendFactor::OneMinusSourceAlpha),
        Effect(Additive, BlendFactor::One),
    };
}

} // namespace Orvane::Render::StandardShaders
