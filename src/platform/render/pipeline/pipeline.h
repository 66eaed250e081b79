#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/pipeline/bloom_filter.h"
#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/pipeline/sun_view.h"

namespace Orvane::Render {

// Makes a picture: the cameras with a texture, then those of the screen with their effects, then screen space.
// It needs a current OpenGL context for as long as it lives.
class Pipeline {
public:
    FrameStatistics Draw(const RenderTexture& screen);
    Bitmap Read(const RenderTexture& surface) { return device.Read(surface); }

private:
    void DrawIntoTexture(const Camera& camera, std::size_t place);
    void DrawWorld(std::span<const Camera* const> screenCameras, const RenderTexture& screen);
    void DrawCamera(const Camera& camera, const RenderTexture& target);
    void DrawShadowMap(const SunView& sun, int size);
    void DrawScreenSpace(const RenderTexture& screen);
    void SetLighting(const Lighting& lighting);
    void SetView(const View& view);

    Gl::Device device;
    DrawQueue queue{device};
    BloomFilter bloomFilter{device};
    std::vector<const Camera*> cameras;

    Ref<RenderTexture> shadowMap = MakeRef<RenderTexture>(1, 1, SurfaceKind::Shadow);
    RenderTexture smoothed{1, 1, SurfaceKind::Multisampled};
    RenderTexture world{1, 1};
    std::vector<Ref<RenderTexture>> smoothedTextures; // one for each camera with a texture, as their sizes differ
};

} // namespace Orvane::Render
