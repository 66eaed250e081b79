#pragma once

#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "platform/audio/wave.h"
#include "platform/base/math/vector.h"
#include "platform/base/outline.h"

namespace Orvane::Audio {

// The device that voices are mixed on. A process has one open at a time. Buffers and voices are numbers, 0 for none.
class Output {
public:
    static constexpr int LoopbackRate = 48000;
    static constexpr int MaxVoices = 64;

    // Null when there is no such device.
    static std::unique_ptr<Output> OpenSoundCard();
    static std::unique_ptr<Output> OpenLoopback();

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    unsigned Upload(const Wave& wave);

    // A voice that waits for SetPaused(false); 0 when all are in use. With a range it is heard from where it is placed:
    // in full up to the near end, and not at all from the far end.
    unsigned Acquire(unsigned buffer, bool loop, float pitch, const NumberRange* range);
    void Release(unsigned voice);
    void Place(unsigned voice, float gain, const Vector3& position);
    void SetPaused(unsigned voice, bool paused);
    bool HasEnded(unsigned voice) const;

    void PlaceListener(const Vector3& position, const Quaternion& rotation);

    // Of the loopback device: mixes the next stereo frames.
    void Mix(std::span<float> interleaved);

private:
    Output(ALCdevice* device, ALCcontext* context, bool loopback);
    static std::unique_ptr<Output> Open(ALCdevice* device, const int* attributes, bool loopback);

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::vector<unsigned> buffers;
    std::vector<unsigned> voices;
    std::vector<unsigned> idleVoices;
};

} // namespace Orvane::Audio
