#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_copy.h"

namespace Orvane::Render {

struct Sampling {
    bool Smooth = true;
    bool Repeats = false;
    bool Mipmaps = false; // for pictures that are shown much smaller than they are
};

// A picture that shaders can read.
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels, Sampling sampling = {});

    // One white pixel.
    static const Ref<Texture>& White();

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    const Sampling& GetSampling() const { return sampling; }

    // Empty for a render texture.
    const Bitmap& Pixels() const { return pixels; }
    // What is written through the result before the next frame is drawn shows in it. The size must stay.
    Bitmap& Edit();
    void Replace(Bitmap newPixels);

    int Revision() const { return revision; }
    GpuSlot& Gpu() const { return gpu; }
    std::string ToString() const override { return Name; }

    std::string Name;

protected:
    Texture() = default;

    Vector2Int size{};

private:
    Bitmap pixels;
    Sampling sampling;
    int revision = 0;
    mutable GpuSlot gpu;
};

enum class SurfaceKind : std::uint8_t {
    ColorDepth,   // colour that shaders can read, with depth and stencil
    Color,        // the same without depth and stencil
    Multisampled, // colour, depth and stencil with smooth edges; it can only be copied to a surface of its size
    Shadow,       // depth that shaders read by comparison
    Window,       // the window's own buffers
};

// A texture that is drawn on, usually by a camera.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, SurfaceKind kind = SurfaceKind::ColorDepth);

    // What was drawn is lost when the size changes. A side is at least one pixel.
    void Resize(int width, int height);
    SurfaceKind Kind() const { return kind; }

private:
    SurfaceKind kind;
};

} // namespace Orvane::Render
