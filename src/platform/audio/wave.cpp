/*
 * Decodes WAV bytes through SDL into 16-bit samples of one or two channels at the file's own rate,
 * converting them inside the vector that is returned.
 */
#include "platform/audio/wave.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_audio.h>
#include <SDL_hints.h>

#include "platform/base/exception.h"

namespace Orvane::Audio {

Wave Wave::Decode(std::string_view bytes, std::string_view name) {
    const auto damaged = [name] { return FormatException("{0} is not a usable WAV file: {1}", name, SDL_GetError()); };

    // A file whose sound data is cut short then fails to load, rather than playing in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the stream, also when loading fails.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &data, &size)) {
        throw damaged();
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);

    const auto channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT change;
    if (SDL_BuildAudioCVT(&change, format.format, format.channels, format.freq, AUDIO_S16SYS, channels, format.freq) <
        0) {
        throw damaged();
    }
    Wave wave{.Channels = channels, .Rate = format.freq, .Samples = {}};
    if (size == 0) {
        return wave;
    }
    // SDL converts in place and may need len_mult times the bytes of the input. The extra sample
    // makes room for an odd count: 3 bytes at a factor of 1 get 2 samples, which is 4 bytes.
    wave.Samples.resize(std::size_t{size} * change.len_mult / 2 + 1);
    std::memcpy(wave.Samples.data(), data, size);
    change.buf = reinterpret_cast<Uint8*>(wave.Samples.data());
    change.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&change) < 0) {
        throw damaged();
    }
    wave.Samples.resize(static_cast<std::size_t>(change.len_cvt) / 2);
    return wave;
}

} // namespace Orvane::Audio
