#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/outline.h"

namespace Orvane::AssetBuild {

constexpr int SampleRate = 22050;

enum class Waveform { Sine, Triangle, Saw, Square, Bell, Noise };

// One sounding note. Ranges glide from their first value to their second; frequencies are in hertz, times in seconds.
struct Tone {
    Waveform Wave = Waveform::Sine;
    // For noise, the middle of the band that is heard.
    NumberRange Pitch = 440;
    // Of a low-pass filter; 0 for none.
    NumberRange Cutoff = 0;
    float Start = 0;
    float Length = 0.2f;
    float Attack = 0.004f;
    // The power with which it dies away after the attack: below 1 it holds, above 1 it is struck.
    float Decay = 2;
    float Gain = 1;
    // The depth, as a share of the pitch.
    float Vibrato = 0;
};

struct Sound {
    std::vector<Tone> Tones;
    // When above 0 the sound is this long, and what rings past its end is heard at its start.
    float Loop = 0;
    // The delay of a fading echo; 0 for none.
    float Echo = 0;
    // The loudest sample, of full scale.
    float Peak = 0.7f;
};

// Mono samples. The same sound always gives the same samples.
std::vector<std::int16_t> Synthesize(const Sound& sound);

} // namespace Orvane::AssetBuild
