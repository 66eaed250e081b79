#pragma once

#include <cstdint>

namespace Orvane::Render {

// The numbers are those that materials store in "_SrcBlend" and "_DstBlend".
enum class BlendFactor : std::uint8_t {
    Zero = 0,
    One = 1,
    DestinationColor = 2,
    SourceColor = 3,
    OneMinusDestinationColor = 4,
    SourceAlpha = 5,
    OneMinusSourceColor = 6,
    DestinationAlpha = 7,
    OneMinusDestinationAlpha = 8,
    SourceAlphaSaturate = 9,
    OneMinusSourceAlpha = 10,
};

// The numbers are those of "_Cull".
enum class CullMode : std::uint8_t { Off = 0, Front = 1, Back = 2 };

enum class Comparison : std::uint8_t { Always, Equal, NotEqual, LessEqual, Greater };
enum class StencilWrite : std::uint8_t { Keep, Replace, Increment, Decrement };

// Compares `Reference` with the stored value, and writes where a pixel is drawn.
struct StencilState {
    Comparison Test = Comparison::Always;
    int Reference = 0;
    StencilWrite Write = StencilWrite::Keep;

    bool operator==(const StencilState&) const = default;
};

struct RenderState {
    BlendFactor SourceBlend = BlendFactor::One;
    BlendFactor DestinationBlend = BlendFactor::Zero;
    Comparison DepthTest = Comparison::LessEqual;
    bool DepthWrite = true;
    bool ColorWrite = true;
    CullMode Cull = CullMode::Back;
    StencilState Stencil{};

    bool operator==(const RenderState&) const = default;

    // Ordinary see-through drawing of both sides.
    static constexpr RenderState Blended() {
        return {.SourceBlend = BlendFactor::SourceAlpha,
                .DestinationBlend = BlendFactor::OneMinusSourceAlpha,
                .DepthWrite = false,
                .Cull = CullMode::Off};
    }
};

// Lower queues draw first: up to LastOpaque from near to far, above it from far to near.
namespace RenderQueue {
constexpr int FromShader = -1;
constexpr int Opaque = 2000;
constexpr int Cutout = 2450;
constexpr int LastOpaque = 2500;
constexpr int Transparent = 3000;
} // namespace RenderQueue

} // namespace Orvane::Render
