/*
 * Draws a whole frame. Cameras with a texture go first, then those of the screen share one target,
 * which may be smoothed, scaled or given bloom on its way to the screen, and screen space is laid
 * over the result. Each camera fills the shared queue anew, draws the shadow map from it if there
 * is a sun to fit, and then its opaque and see-through calls. The device keeps its globals, target
 * and depth setting between these steps, so each step sets what it relies on.
 */
#include "platform/render/pipeline/pipeline.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/clock.h"
#include "platform/render/quality.h"
#include "platform/render/static_batches.h"
#include "platform/render/switched_on.h"

namespace Orvane::Render {
namespace {

const PropertyId Forward("Forward");
const PropertyId ShadowMap("_ShadowMap");

// False sorts before true, so a camera with a texture and order 5 still comes before a screen
// camera with order 0.
bool DrawsBefore(const Camera* first, const Camera* second) {
    return std::pair(!first->TargetTexture, first->Order) < std::pair(!second->TargetTexture, second->Order);
}

} // namespace

FrameStatistics Pipeline::Draw(const RenderTexture& screen) {
    device.Statistics = {};
    device.Globals.SetFloat("uTime", Clock::Time());
    // MergedCasters bends with the same number of weights, so that a figure and its shadow agree.
    device.Globals.SetInt("uSkinWeights", Quality::Preset().SkinWeights);
    StaticBatches::Get().Update();

    cameras.clear();
    for (const Camera* camera : SwitchedOn<Camera>::All()) {
        // The upper bound lies after equals, so cameras of the same order stay as they were
        // listed.
        cameras.insert(std::ranges::upper_bound(cameras, camera, DrawsBefore), camera);
    }
    auto next = cameras.begin();
    for (; next != cameras.end() && (*next)->TargetTexture; ++next) {
        DrawIntoTexture(**next, static_cast<std::size_t>(next - cameras.begin()));
    }
    DrawWorld({next, cameras.end()}, screen);
    DrawScreenSpace(screen);
    return device.Statistics;
}

void Pipeline::DrawIntoTexture(const Camera& camera, std::size_t place) {
    const RenderTexture& texture = *camera.TargetTexture;
    // A camera that keeps the picture must draw onto what the texture holds already, which the
    // multisampled surface does not have.
    if (!Quality::Preset().SmoothEdges || camera.KeepsPicture) {
        DrawCamera(camera, texture);
        return;
    }
    // Cameras drawn directly take up a place too, so a gap may have to be filled: with an empty
    // list, place 2 adds three surfaces.
    while (smoothedTextures.size() <= place) {
        smoothedTextures.push_back(MakeRef<RenderTexture>(1, 1, SurfaceKind::Multisampled));
    }
    RenderTexture& samples = *smoothedTextures[place];
    samples.Resize(texture.Width(), texture.Height());
    DrawCamera(camera, samples);
    device.Copy(samples, texture);
}

void Pipeline::DrawWorld(std::span<const Camera* const> screenCameras, const RenderTexture& screen) {
    // Behind a screen that covers everything, the cameras are told to see nothing, and effects would be wasted.
    const bool seesAnything = std::ranges::any_of(screenCameras, [](auto* camera) { return camera->CullingMask != 0; });
    const Bloom* bloom = seesAnything ? PostProcessingVolume::CurrentBloom() : nullptr;
    const bool isSmoothed = seesAnything && Quality::Preset().SmoothEdges;
    // When nothing is seen, the render scale is ignored too, and the clearing goes straight to the
    // screen.
    const bool isDirect = !seesAnything || (!bloom && !isSmoothed && Quality::RenderScale() == 1);

    const Vector2 size = Vector2(screen.Width(), screen.Height()) * Quality::RenderScale();
    world.Resize(RoundToInt(size.x), RoundToInt(size.y));
    smoothed.Resize(world.Width(), world.Height());
    const RenderTexture& target = isDirect ? screen : isSmoothed ? smoothed : world;

    // Otherwise the first camera clears with its own background. Here no one would, and the last
    // frame would show through.
    if (screenCameras.empty() || screenCameras.front()->KeepsPicture) {
        device.SetTarget(target);
        device.Clear(Colors::Black);
    }
    for (const Camera* camera : screenCameras) {
        DrawCamera(*camera, target);
    }
    // The bloom passes sample an ordinary texture, so the samples are brought into one first.
    if (isSmoothed) {
        device.Copy(smoothed, world);
    }
    if (bloom) {
        bloomFilter.Apply(*bloom, world, screen);
    } else if (!isDirect) {
        device.Copy(world, screen);
    }
}

void Pipeline::DrawCamera(const Camera& camera, const RenderTexture& target) {
    const View view = camera.GetView();
    const Lighting& lighting = SceneLighting::For(camera);
    const int mapSize = Quality::Preset().ShadowMapSize;
    std::optional<SunView> sun;
    // Without a sun view the queue gathers no casters and takes spot shadows instead.
    if (mapSize > 0 && lighting.ShadowDistance > 0) {
        sun = SunView::Fit(view, lighting, mapSize);
    }
    queue.CollectWorld(view, camera.CullingMask, sun ? std::optional(Frustum(sun->ViewProjection)) : std::nullopt);

    // DrawScreenSpace leaves this off at the end of the frame before.
    device.IsDepthUsed = true;
    if (sun && !queue.IsEmpty()) {
        DrawShadowMap(*sun, mapSize);
    }

    // The view and target are set only now, as DrawShadowMap puts the sun's in their place.
    SetLighting(lighting);
    SetView(view);
    device.SetTarget(target);
    device.Clear(camera.KeepsPicture ? std::nullopt : std::optional(camera.Background));
    queue.DrawRenderers({.Tag = Forward, .MaxQueue = RenderQueue::LastOpaque});
    AfterOpaques().EmitGuarded(queue);
    queue.DrawRenderers({.Tag = Forward, .MinQueue = RenderQueue::LastOpaque + 1});
    // A later camera may have no shadow map of its own, and must not be shaded with this one.
    device.Globals.SetTexture(ShadowMap, nullptr);
}

void Pipeline::DrawShadowMap(const SunView& sun, int size) {
    shadowMap->Resize(size, size);
    device.SetTarget(*shadowMap);
    device.Clear({});
    // SunView::Fit leaves the same border out of the area it fits, so both have to use this
    // constant.
    device.KeepBorder(SunView::Border);
    device.ViewProjection = sun.ViewProjection;
    queue.DrawShadowCasters();

    device.ToShadow = sun.ToShadowMap;
    device.Globals.SetFloat("uShadowTexel", sun.TexelSize);
    // Bound only after the casters are drawn, so that the map is not read while it is the target.
    device.Globals.SetTexture(ShadowMap, shadowMap);
}

void Pipeline::DrawScreenSpace(const RenderTexture& screen) {
    constexpr float depth = 10000; // room for what is turned out of the screen's plane
    const Vector2 size(screen.Width(), screen.Height());
    // One unit is one pixel, with the origin in a corner of the screen.
    const View view{glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -depth, depth), {size / 2.0f, -depth}};
    queue.CollectScreen(view);
    if (queue.IsEmpty()) {
        return;
    }
    SetView(view);
    device.IsDepthUsed = false;
    device.SetTarget(screen);
    // No color is given, so the world stays visible beneath.
    device.Clear({});
    queue.DrawRenderers({.Tag = Forward});
}

void Pipeline::SetLighting(const Lighting& lighting) {
    PropertyBlock& globals = device.Globals;
    globals.SetVector("uSunDirection", Vector4(RotationFromEuler(lighting.SunAngles) * Axis::Back, 0));
    globals.SetColor("uSunColor", lighting.SunColor);
    globals.SetColor("uSkyColor", lighting.SkyColor);
    globals.SetColor("uGroundColor", lighting.GroundColor);
    globals.SetColor("uFogColor", lighting.FogColor);
    // The second number is one over the fog's depth: from 20 to 70 it is 0.02. The lower bound
    // avoids a division by zero when start and end are equal.
    globals.SetVector("uFogRange", {lighting.FogStart, 1 / Max(lighting.FogEnd - lighting.FogStart, 0.001f), 0, 0});
}

void Pipeline::SetView(const View& view) {
    device.ViewProjection = view.ViewProjection;
    device.Globals.SetVector("uCameraPosition", Vector4(view.Position, 1));
}

} // namespace Orvane::Render
