/*
 * Wraps one OpenAL device and its context around a fixed pool of sources. Open makes the context,
 * and the constructor makes it current, which the al calls of the other methods depend on. A voice
 * leaves the idle list in Acquire, is set up by Place, sounds after SetPaused(false) and comes
 * back through Release. Buffers live as long as the device. A loopback device plays nothing
 * itself: Mix pulls its output into memory.
 */
#include "platform/audio/output.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/base/exception.h"

namespace Orvane::Audio {

namespace {

// The library's space is right-handed.
Vector3 Mirrored(const Vector3& vector) {
    // Turning one axis round changes the handedness: (1, 2, 3) becomes (1, 2, -3). Positions and
    // directions must both pass through here.
    return {vector.x, vector.y, -vector.z};
}

} // namespace

std::unique_ptr<Output> Output::OpenSoundCard() {
    return Open(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<Output> Output::OpenLoopback() {
    // Mix depends on this format, as it passes a buffer of floats with two channels. The 0 ends
    // the list.
    constexpr int format[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              LoopbackRate,
                              0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<Output> Output::Open(ALCdevice* device, const int* attributes, bool loopback) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Output>(new Output(device, context, loopback));
}

Output::Output(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback), voices(MaxVoices) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alGenSources(MaxVoices, voices.data());
    idleVoices = voices;
}

Output::~Output() {
    // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
    // Both need the context, so it is let go only after them.
    alDeleteSources(MaxVoices, voices.data());
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned Output::Upload(const Wave& wave) {
    unsigned& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the wave need not outlive this call.
    alBufferData(buffer, wave.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.Samples.data(),
                 static_cast<ALsizei>(std::span(wave.Samples).size_bytes()), wave.Rate);
    return buffer;
}

unsigned Output::Acquire(unsigned buffer, bool loop, float pitch, const NumberRange* range) {
    if (idleVoices.empty()) {
        return 0;
    }
    const unsigned voice = idleVoices.back();
    idleVoices.pop_back();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    alSourcef(voice, AL_PITCH, pitch);
    // Without a range the position is relative to the listener, so a sound placed at zero stays
    // with it wherever it goes.
    alSourcei(voice, AL_SOURCE_RELATIVE, range == nullptr);
    // Left to itself, OpenAL places mono sounds only. This also places stereo ones that have a
    // range, and keeps mono ones without a range flat.
    alSourcei(voice, AL_SOURCE_SPATIALIZE_SOFT, range != nullptr);
    // With a factor of 1 the gain falls in a straight line: for a range of 2 to 10, a sound at
    // distance 6 has a gain of 0.5. A factor of 0 turns that off.
    alSourcef(voice, AL_ROLLOFF_FACTOR, range ? 1 : 0);
    if (range) {
        alSourcef(voice, AL_REFERENCE_DISTANCE, range->Min);
        alSourcef(voice, AL_MAX_DISTANCE, range->Max);
    }
    return voice;
}

void Output::Release(unsigned voice) {
    // Rewinding puts the source in its initial state, where its buffer may be changed. That state
    // is not the stopped one, so HasEnded is false for the next user and SetPaused(false) can
    // start it.
    alSourceRewind(voice);
    alSourcei(voice, AL_BUFFER, 0);
    idleVoices.push_back(voice);
}

void Output::Place(unsigned voice, float gain, const Vector3& position) {
    alSourcef(voice, AL_GAIN, Max(gain, 0));
    const Vector3 mirrored = Mirrored(position);
    alSource3f(voice, AL_POSITION, mirrored.x, mirrored.y, mirrored.z);
}

void Output::SetPaused(unsigned voice, bool paused) {
    if (paused) {
        alSourcePause(voice);
    } else if (!HasEnded(voice)) {
        // Playing a source that has stopped would start it over, hence the check above.
        alSourcePlay(voice);
    }
}

bool Output::HasEnded(unsigned voice) const {
    // If the query fails this value remains, and the voice counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void Output::PlaceListener(const Vector3& position, const Quaternion& rotation) {
    const Vector3 place = Mirrored(position);
    const Vector3 ahead = Mirrored(rotation * Axis::Forward);
    const Vector3 up = Mirrored(rotation * Axis::Up);
    const std::array orientation{ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

void Output::Mix(std::span<float> interleaved) {
    if (!loopback) {
        throw InvalidOperationException("Only the loopback device can be read");
    }
    // The library counts frames, and a stereo frame is two floats: 960 floats are 480 frames, or
    // 10 ms at the loopback rate.
    alcRenderSamplesSOFT(device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

} // namespace Orvane::Audio
