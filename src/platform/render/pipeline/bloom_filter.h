#pragma once

#include <array>

#include "platform/render/gl/device.h"
#include "platform/render/mesh.h"
#include "platform/render/post_processing.h"

namespace Orvane::Render {

// Makes the bright parts of a picture glow: they are shrunk step by step, and the steps added up again.
class BloomFilter {
public:
    explicit BloomFilter(Gl::Device& device);

    // Draws `picture` with its glow over the whole of `target`.
    void Apply(const Bloom& bloom, const RenderTexture& picture, const RenderTexture& target);

private:
    static constexpr int StepCount = 3;

    void Draw(PropertyId pass, const RenderTexture& source, const RenderTexture& target);

    Gl::Device& device;
    Mesh cover;
    Material material;
    std::array<Ref<RenderTexture>, StepCount> steps;
};

} // namespace Orvane::Render
