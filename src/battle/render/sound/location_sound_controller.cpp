/*
 * Drives a location's music, ambience and reverb snapshot. The first frame asks for loading music
 * and starts the other two; a completed load then picks Battle or Main, and later changes of the
 * battle state switch between them. Switching off ends the ambience and the snapshot but leaves
 * the music to the shared AudioController.
 */
#include "battle/render/sound/audio_controller.h"
#include "battle/render/sound/battle_music.h"
#include "model/flow/load_operations_state.h"
#include "platform/audio/components.h"

namespace Orvane::Battle {

void LocationSoundController::OnFirstFrame() {
    if (!IsSoundEnabled()) {
        return;
    }
    globalAudio->SetMusicTheme(locationMusicRef, LocationMusicVariant::Loading);
    if (!ambientMusicRef.IsNull() && ambientEmitter) {
        ambientEmitter->ChangeEvent(ambientMusicRef);
        ambientEmitter->Play();
    }
    if (!reverbSnapshot.IsNull()) {
        snapshot = Audio::EventInstance::Create(reverbSnapshot);
        snapshot.Start();
    }
}

// Needs no sound check of its own, because SetMusicTheme makes one.
void LocationSoundController::OnGameLogicLoadStateChanged(const Model::GameLogicLoadStateChangedEvent& loaded) {
    if (!loaded.IsCompleted) {
        globalAudio->SetMusicTheme(locationMusicRef, LocationMusicVariant::Loading);
        return;
    }
    globalAudio->SetMusicTheme(locationMusicRef,
                               IsBattleMusicActive() ? LocationMusicVariant::Battle : LocationMusicVariant::Main);
}

void LocationSoundController::OnBattleMusicChanged(const StateChanged<BattleMusicState>&) {
    if (!IsSoundEnabled()) {
        return;
    }
    // Comparing with the variant last set filters out changes that do not matter here, such as
    // AggroUnits going from 2 to 3 while the theme plays.
    const bool isBattle = globalAudio->CurrentMusicVariant() == LocationMusicVariant::Battle;
    if (IsBattleMusicActive()) {
        if (!isBattle) {
            globalAudio->SetMusicTheme(locationMusicRef, LocationMusicVariant::Battle);
        }
    } else if (isBattle) {
        globalAudio->SetMusicTheme(locationMusicRef, LocationMusicVariant::Main);
    }
}

bool LocationSoundController::IsBattleMusicActive() const {
    // The battle state is optional; without it the location counts as calm and gets Main.
    return battleMusicState && battleMusicState->IsBattleMusicActive();
}

void LocationSoundController::OnSwitchedOff() {
    if (!reverbSnapshot.IsNull()) {
        snapshot.Stop(Audio::StopMode::AllowFadeOut);
        snapshot.Release();
        snapshot = {};
    }
    if (!ambientMusicRef.IsNull() && ambientEmitter) {
        ambientEmitter->Stop();
    }
    BaseSoundController::OnSwitchedOff();
}

} // namespace Orvane::Battle
