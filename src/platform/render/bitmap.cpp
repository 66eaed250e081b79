/*
 * Decodes pictures through SDL into plain rows of bytes, and writes such rows back out as PNG. SDL
 * keeps the top row first and a bitmap the bottom row, so both loading and saving turn the rows
 * over. Surfaces and streams sit in owning pointers, which free them when an exception is thrown
 * as well. Pixels and rows are both found through one offset calculation, which also checks the
 * bounds.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "platform/base/exception.h"
#include "platform/base/file.h"

namespace Orvane::Render {
namespace {

constexpr int MaxSide = 16384;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// An SVG is loaded once at its own size to learn its width and height, then drawn again if a scale
// is given: 24 x 16 at 1.5 becomes 36 x 24. Other formats ignore the scale. A failure comes back
// as an empty pointer.
SurfacePointer DecodeSurface(std::span<const std::uint8_t> bytes, float svgScale) {
    const StreamPointer stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        return {nullptr, SDL_FreeSurface};
    }
    if (!IMG_isSVG(stream.get())) {
        // The 0 leaves closing to the stream pointer; otherwise the stream would be closed twice.
        return {IMG_Load_RW(stream.get(), 0), SDL_FreeSurface};
    }
    SurfacePointer surface(IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface);
    if (surface && svgScale != 1) {
        SDL_RWseek(stream.get(), 0, RW_SEEK_SET);
        const int width = RoundToInt(static_cast<float>(surface->w) * svgScale);
        const int height = RoundToInt(static_cast<float>(surface->h) * svgScale);
        surface.reset(IMG_LoadSizedSVG_RW(stream.get(), width, height));
    }
    return surface;
}

} // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    // Checked before the resize, where a negative side would turn into a huge unsigned size.
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentOutOfRangeException("A picture cannot have {0} x {1} pixels", width, height);
    }
    bytes.resize(PixelSize() * width * height);
}

Bitmap Bitmap::Load(const std::filesystem::path& file, float svgScale) {
    return Decode(File::ReadBytes(file), file.string(), svgScale);
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string_view name, float svgScale) {
    SurfacePointer surface = DecodeSurface(bytes, svgScale);
    if (surface) {
        // A failed conversion also leaves the pointer empty, so one check below covers both steps.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw FormatException("The picture {0} is damaged: {1}", name, SDL_GetError());
    }
    Bitmap bitmap(surface->w, surface->h);
    const auto* topRow = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.Row(bitmap.height - 1 - y);
        // The source advances by its pitch, as SDL may pad its rows, while the copy takes only the
        // bitmap's row length.
        std::copy_n(topRow + y * surface->pitch, row.size(), row.begin());
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                                 SDL_FreeSurface);
    for (int y = 0; surface && y < height; ++y) {
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + (height - 1 - y) * surface->pitch;
        if (format == PixelFormat::Rgba) {
            std::ranges::copy(Row(y), target);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            target = std::ranges::copy(GetPixel(x, y).ToBytes(), target).out;
        }
    }
    // A surface that could not be created skips the loop and ends in the same exception.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw IOException("The picture {0} could not be saved: {1}", file.string(), SDL_GetError());
    }
}

Color Bitmap::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(x, y)];
    if (format == PixelFormat::Alpha) {
        return Color::FromBytes(255, 255, 255, pixel[0]);
    }
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    const auto channels = color.ToBytes();
    // Alpha is the last of the four bytes, so a one-byte picture stores it and drops the colour.
    std::ranges::copy(std::span(channels).last(PixelSize()), &bytes[OffsetOf(x, y)]);
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    return Bytes().subspan(OffsetOf(0, y), PixelSize() * width);
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return Bytes().subspan(OffsetOf(0, y), PixelSize() * width);
}

std::size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw ArgumentOutOfRangeException("Pixel ({0}, {1}) is outside a picture of {2} x {3}", x, y, width, height);
    }
    // At width 10 with four bytes a pixel, (3, 2) gives (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * width + x) * PixelSize();
}

} // namespace Orvane::Render
