#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Orvane::Render {

// The resolution at which the glow is worked out.
enum class BloomDownscale : std::uint8_t { Half = 0, Quarter = 1 };
ORVANE_ENUM(BloomDownscale, Half, Quarter)

struct Bloom {
    float Intensity = 0.6f;
    float Threshold = 0.9f; // the brightness, 1 being white, from which things glow
    BloomDownscale Downscale = BloomDownscale::Quarter;

    ORVANE_FIELDS(Intensity, Threshold, Downscale)
};

// Effects on the whole picture of the world. Of those switched on, the last one that has an effect decides it.
class PostProcessingVolume final : public Component {
public:
    // Null when nothing glows.
    static const Render::Bloom* CurrentBloom();

    std::optional<Render::Bloom> Bloom;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    ORVANE_FIELDS(Bloom)
};

} // namespace Orvane::Render
