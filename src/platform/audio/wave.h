#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvane::Audio {

// A decoded sound: 16-bit, mono or interleaved stereo.
struct Wave {
    // Decodes a WAV file. A damaged one throws a FormatException that gives `name`.
    static Wave Decode(std::string_view bytes, std::string_view name);

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Channels * Rate); }

    int Channels = 1;
    int Rate = 44100;
    std::vector<std::int16_t> Samples;
};

} // namespace Orvane::Audio
