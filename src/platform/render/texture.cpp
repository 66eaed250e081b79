/*
 * Keeps the pixels of textures and raises a revision with each Edit or Replace, by which a copy
 * can be known to be stale; a render texture has only a size.
 */
#include "platform/render/texture.h"

#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

struct WhiteTexture {
    WhiteTexture() { Value->Edit().SetPixel(0, 0, Colors::White); }

    // Initialised before the constructor's body runs, which paints its pixel.
    Ref<Texture> Value = MakeRef<Texture>(Bitmap(1, 1));
};

} // namespace

Texture::Texture(Bitmap pixels, Sampling sampling) : sampling(sampling) {
    Replace(std::move(pixels));
}

const Ref<Texture>& Texture::White() {
    return ProcessState::Get<WhiteTexture>().Value;
}

Bitmap& Texture::Edit() {
    ++revision;
    return pixels;
}

void Texture::Replace(Bitmap newPixels) {
    // Read before the move below takes the bitmap's contents.
    size = {newPixels.Width(), newPixels.Height()};
    Edit() = std::move(newPixels);
}

RenderTexture::RenderTexture(int width, int height, SurfaceKind kind) : kind(kind) {
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    size = {Max(width, 1), Max(height, 1)};
}

} // namespace Orvane::Render
