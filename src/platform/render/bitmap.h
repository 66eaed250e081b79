#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/math/color.h"

namespace Orvane::Render {

enum class PixelFormat : std::uint8_t {
    Rgba,  // four bytes, alpha not multiplied in
    Alpha, // one byte; reads as white with that alpha
};

// Pixels in main memory. Like screen and texture coordinates, (0, 0) is the bottom left corner.
class Bitmap {
public:
    Bitmap() = default;
    // Starts fully transparent.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    // Reads a PNG or SVG file; an SVG is drawn at `svgScale` pixels to its unit. A damaged file throws, naming it.
    static Bitmap Load(const std::filesystem::path& file, float svgScale = 1);
    // The same for a picture that lies inside another file, which `name` describes.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, std::string_view name, float svgScale = 1);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;
    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    std::size_t PixelSize() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::size_t OffsetOf(int x, int y) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
};

} // namespace Orvane::Render
