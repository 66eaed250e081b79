/*
 * Switches between loading and location music and sets the volumes of the music, sound and UI
 * buses. SetMusicTheme stops one emitter when it turns to the other, and passes Main or Battle on
 * as a global audio parameter. SoundSettingsController feeds changed settings to the buses.
 */
#include "battle/render/sound/audio_controller.h"

#include "platform/audio/components.h"
#include "state/settings/settings_state.h"

namespace Orvane::Battle {

AudioController::AudioController(Handle<Audio::EventEmitter> backgroundMusicEmitter,
                                 Handle<Audio::EventEmitter> loadingMusicEmitter, Audio::EventReference baseMusicRef,
                                 Audio::Bus musicBus, Audio::Bus soundBus, Audio::Bus uiBus)
    : backgroundMusicEmitter(std::move(backgroundMusicEmitter)),
      loadingMusicEmitter(std::move(loadingMusicEmitter)),
      baseMusicRef(baseMusicRef),
      musicBus(std::move(musicBus)),
      soundBus(std::move(soundBus)),
      uiBus(std::move(uiBus)) {}

void AudioController::SetMusicTheme(const Audio::EventReference& musicRef, LocationMusicVariant variant) {
    if (!Audio::IsSoundEnable()) {
        return;
    }
    // Loading touches neither currentMusicVariant nor the global parameter: after Battle and then
    // Loading, CurrentMusicVariant still answers Battle.
    if (variant == LocationMusicVariant::Loading) {
        if (loadingMusicEmitter && !loadingMusicEmitter->IsPlaying()) {
            loadingMusicEmitter->Play();
        }
        if (backgroundMusicEmitter) {
            backgroundMusicEmitter->Stop();
        }
        return;
    }
    if (loadingMusicEmitter) {
        loadingMusicEmitter->Stop();
    }
    // The field starts as Main, so a first call with Main writes no parameter.
    if (variant != currentMusicVariant) {
        currentMusicVariant = variant;
        Audio::SetGlobalParameter(MusicLocation, static_cast<float>(variant));
    }
    if (!backgroundMusicEmitter) {
        return;
    }
    // Changing the event only when it differs, and playing only when silent, lets repeated calls
    // leave running music alone.
    if (backgroundMusicEmitter->Event() != musicRef) {
        backgroundMusicEmitter->ChangeEvent(musicRef);
    }
    if (!backgroundMusicEmitter->IsPlaying()) {
        backgroundMusicEmitter->Play();
    }
}

void AudioController::SetVolumeParameters(float musicVolume, float soundVolume, float uiVolume) const {
    SetVolume(musicBus, musicVolume);
    SetVolume(soundBus, soundVolume);
    SetVolume(uiBus, uiVolume);
}

void AudioController::SetVolume(const Audio::Bus& bus, float volume) {
    bus.SetVolume(volume);
    // The mute is written on each call, so going from 0 to 0.3 also unmutes the bus.
    bus.SetMute(volume <= 0);
}

void SoundSettingsController::SettingsChanged(const StateChanged<State::SettingsState>& change) {
    if (Audio::IsSoundEnable()) {
        const State::SettingsState& settings = *change.State;
        audioController->SetVolumeParameters(settings.MusicVolume, settings.SoundVolume, settings.UIVolume);
    }
}

} // namespace Orvane::Battle
