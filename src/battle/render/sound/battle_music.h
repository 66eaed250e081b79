#pragma once

#include <cstdint>

#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "core/store/state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::Model {
struct GameLogicLoadStateChangedEvent;
}

namespace Orvane::Battle {

class AudioController;

// Whether the battle theme plays: on while units are after somebody, off some seconds after the last gave up.
struct BattleMusicData {
    bool IsPlaying = false;
    std::int32_t AggroUnits = 0;
    // On the world's clock: the last change, and the seconds the theme outlasts it.
    double EndTime = 0;

    bool operator==(const BattleMusicData&) const = default;
};

struct BattleMusicLookup {
    BattleMusicData State;
    std::int64_t Revision = 0;

    void Reset() { *this = {}; }
};

// Lives for the whole process; each battle starts it from silence.
class BattleMusicState final : public LookupState<BattleMusicLookup> {
public:
    bool IsBattleMusicActive() const { return lookupCache.State.IsPlaying; }
};

class BattleMusicLookupAuthoring final : public StateLookupAuthoring<BattleMusicLookup, BattleMusicState> {};

// The music and ambience of a location: loading music until its logic has loaded, then the calm or the battle theme.
class LocationSoundController final : public UI::BaseSoundController {
    void OnFirstFrame() override;
    void OnSwitchedOff() override;
    void OnGameLogicLoadStateChanged(const Model::GameLogicLoadStateChangedEvent& loaded);
    void OnBattleMusicChanged(const StateChanged<BattleMusicState>&);
    bool IsBattleMusicActive() const;

    Need<AudioController> globalAudio;
    Optional<BattleMusicState> battleMusicState;
    Audio::EventReference locationMusicRef;
    Handle<Audio::EventEmitter> ambientEmitter;
    Audio::EventReference ambientMusicRef;
    Audio::EventReference reverbSnapshot;
    Audio::EventInstance snapshot;

    ORVANE_FIELDS(globalAudio, battleMusicState, locationMusicRef, ambientEmitter, ambientMusicRef, reverbSnapshot)
    ORVANE_HANDLERS(OnGameLogicLoadStateChanged, OnBattleMusicChanged)
};

} // namespace Orvane::Battle
