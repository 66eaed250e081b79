/*
 * Mixes the tones of a sound into one row of floats and scales it to 16-bit samples. AddTone runs
 * an oscillator, an optional filter and an envelope for each tone and adds the result to the mix.
 * The echo comes next and the loop after it, so that the tail of the echo is also folded back to
 * the start. Scaling comes last, because every earlier step can make the mix louder. All tones
 * draw noise from one generator with a fixed seed, so their order affects the result.
 */
#include "asset_build/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"

namespace Orvane::AssetBuild {

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float VibratoHertz = 5.5f;
constexpr float EchoFeedback = 0.32f;
constexpr int EchoRepeats = 4;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * SampleRate));
}

// The ear hears ratios, so a glide is even in octaves.
float Glide(const NumberRange& range, float progress) {
    // Halfway from 220 to 880 is 440, not 550.
    return range.Min == range.Max ? range.Min : range.Min * std::pow(range.Max / range.Min, progress);
}

// A state-variable filter, which stays stable while its frequency moves.
struct Filter {
    void Feed(float input, float hertz) {
        // The tangent grows without limit towards half the sample rate, so the frequency is held
        // at 0.45 of the rate, or 9922.5 Hz.
        const float g = std::tan(0.5f * Turn * Min(hertz / SampleRate, 0.45f));
        // Band is worked out from the old states, Low from the new Band, and only then do the
        // states move on. They carry over from sample to sample, so Feed must be called once for
        // each, in order.
        Band = (bandState + g * (input - lowState)) / (1 + g * (g + 1));
        Low = lowState + g * Band;
        bandState = 2 * Band - bandState;
        lowState = 2 * Low - lowState;
    }

    float Low = 0;
    float Band = 0;

private:
    float lowState = 0;
    float bandState = 0;
};

class Oscillator {
public:
    Oscillator(Waveform wave, Random& random) : wave(wave), random(random) {}

    float Next(float hertz, float progress) {
        // Adding up turns, rather than multiplying pitch by time, keeps the wave unbroken while
        // the pitch moves.
        turns += hertz / SampleRate;
        const auto phase = static_cast<float>(turns - std::floor(turns));
        switch (wave) {
        case Waveform::Sine:
            return std::sin(Turn * phase);
        case Waveform::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw:
            return 2 * phase - 1;
        case Waveform::Square:
            // At 0.7 its effective level is close to that of a full sine, about 0.707.
            return phase < 0.5f ? 0.7f : -0.7f;
        case Waveform::Bell:
            // An overtone that is no multiple of the pitch sounds like metal; it fades sooner than the note.
            return std::sin(Turn * phase + 1.6f * (1 - progress) * static_cast<float>(std::sin(Turn * 3.5 * turns)));
        case Waveform::Noise:
            break;
        }
        // A lower band is narrower, and would be quieter.
        band.Feed(random.NextFloat(-1, 1), hertz);
        // The gain is 1 at 5512.5 Hz and doubles for each quartering of the frequency.
        return band.Band * std::sqrt(0.25f * SampleRate / hertz);
    }

private:
    Waveform wave;
    Random& random;
    Filter band;
    // Never wrapped to one turn, as the bell's overtone of 3.5 turns would jump by half a turn
    // each time. A double keeps the fraction exact enough as the count grows.
    double turns = 0;
};

float Envelope(const Tone& tone, float time) {
    // An attack of 0 never gets in here, so it is not divided by.
    if (time < tone.Attack) {
        return time / tone.Attack;
    }
    // With a decay of 2, a quarter is left halfway through the fall. Max keeps the base from going
    // below 0, where a fractional power is not a number.
    return std::pow(Max(0.0f, (tone.Length - time) / (tone.Length - tone.Attack)), tone.Decay);
}

void AddTone(const Tone& tone, Random& random, std::vector<float>& mix) {
    const std::size_t first = SampleAt(tone.Start);
    const std::size_t count = SampleAt(tone.Length);
    // Only ever grows, so a short tone does not cut off a longer one before it.
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(tone.Wave, random);
    Filter filter;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / SampleRate;
        const float progress = time / tone.Length;
        // A vibrato of 0.01 moves 440 Hz between 435.6 and 444.4.
        const float wobble = 1 + tone.Vibrato * std::sin(Turn * VibratoHertz * time);
        float sample = oscillator.Next(Glide(tone.Pitch, progress) * wobble, progress);
        if (tone.Cutoff.Min > 0) {
            filter.Feed(sample, Glide(tone.Cutoff, progress));
            sample = filter.Low;
        }
        mix[first + index] += sample * tone.Gain * Envelope(tone, time);
    }
}

void AddEcho(std::size_t delay, std::vector<float>& mix) {
    mix.resize(mix.size() + EchoRepeats * delay);
    for (std::size_t index = delay; index < mix.size(); ++index) {
        // Going forwards, it reads samples that already hold their echo, so one addition gives all
        // the repeats: 0.32, 0.10, 0.03 and 0.01 of the sound. The delay must be above 0, or each
        // sample would add to itself.
        mix[index] += mix[index - delay] * EchoFeedback;
    }
}

void WrapAround(std::size_t length, std::vector<float>& mix) {
    for (std::size_t index = length; index < mix.size(); ++index) {
        // With a length of 100, sample 250 is added to sample 50.
        mix[index % length] += mix[index];
    }
    // Also fills a mix that is shorter than the loop with silence.
    mix.resize(length);
}

} // namespace

std::vector<std::int16_t> Synthesize(const Sound& sound) {
    Random random(1);
    std::vector<float> mix;
    for (const Tone& tone : sound.Tones) {
        AddTone(tone, random, mix);
    }
    if (const std::size_t delay = SampleAt(sound.Echo); delay > 0) {
        AddEcho(delay, mix);
    }
    if (const std::size_t length = SampleAt(sound.Loop); length > 0) {
        WrapAround(length, mix);
    }

    // Starts just above 0, so that a silent sound is not divided by 0.
    float loudest = 1e-6f;
    for (const float sample : mix) {
        loudest = Max(loudest, std::abs(sample));
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const float sample : mix) {
        samples.push_back(static_cast<std::int16_t>(RoundToInt(sample / loudest * sound.Peak * INT16_MAX)));
    }
    return samples;
}

} // namespace Orvane::AssetBuild
