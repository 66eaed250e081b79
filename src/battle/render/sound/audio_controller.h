#pragma once

#include "battle/render/sound/sound_parameters.h"
#include "core/container/data.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "platform/audio/audio.h"
#include "platform/audio/event_reference.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::State {
struct SettingsState;
}

namespace Orvane::Battle {

// The one owner of the music and of the three buses, in the static group for the whole process. Main and Battle are
// one music event read with another "MusicType", so switching between them never restarts the music.
class AudioController final : public Data {
public:
    static constexpr const char* MusicLocation = "MusicType";

    AudioController(Handle<Audio::EventEmitter> backgroundMusicEmitter, Handle<Audio::EventEmitter> loadingMusicEmitter,
                    Audio::EventReference baseMusicRef, Audio::Bus musicBus, Audio::Bus soundBus, Audio::Bus uiBus);

    LocationMusicVariant CurrentMusicVariant() const { return currentMusicVariant; }
    const Audio::EventReference& BaseMusicRef() const { return baseMusicRef; }

    void SetMusicTheme(const Audio::EventReference& musicRef, LocationMusicVariant variant);
    // At 0 or less a bus is muted as well.
    void SetVolumeParameters(float musicVolume, float soundVolume, float uiVolume) const;

private:
    static void SetVolume(const Audio::Bus& bus, float volume);

    Handle<Audio::EventEmitter> backgroundMusicEmitter;
    Handle<Audio::EventEmitter> loadingMusicEmitter;
    Audio::EventReference baseMusicRef;
    Audio::Bus musicBus;
    Audio::Bus soundBus;
    Audio::Bus uiBus;
    LocationMusicVariant currentMusicVariant = LocationMusicVariant::Main;
};

// Puts the volumes of the settings on the buses whenever they change.
class SoundSettingsController final : public ObjectComponent {
    void SettingsChanged(const StateChanged<State::SettingsState>& change);

    Need<State::SettingsState> settingsState;
    Need<AudioController> audioController;

    ORVANE_FIELDS(settingsState, audioController)
    ORVANE_HANDLERS(SettingsChanged)
};

} // namespace Orvane::Battle
