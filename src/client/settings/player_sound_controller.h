/*
 * Declares the player's sound controller and the table that links health to a heartbeat. Handlers
 * receive game events and play the sound reference configured for them, some after a check or a
 * delay. Health takes a longer path: a changed health state is reduced to its health value,
 * divided by the unit's maximum, matched against the bands, and the chosen variant is passed as a
 * parameter to a looping choice of one heartbeat instance.
 */
#pragma once

#include <vector>

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/player_input_events.h"
#include "model/battle/respawn_events.h"
#include "model/crafting/player_craft_events.h"
#include "model/items/durability_events.h"
#include "model/maze/maze_battle_events.h"
#include "model/screens/screen_state.h"
#include "platform/scene/routine.h"
#include "state/classes/player_class_state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::Settings {

// The numbers matter: the value is sent to the sound event as its LowHealthVariant parameter, so
// renumbering changes which variant is asked for. None is never sent; it means that no heartbeat
// starts.
enum class HeartRateType { None = -1, Fast = 0, Normal = 1, Slow = 2 };
ORVANE_ENUM(HeartRateType, None, Fast, Normal, Slow)

struct HealthToSound {
    // A fraction of maximum health despite the name: 30 health of 100 is compared as 0.3, not 30.
    float HealthPercent = 0;
    HeartRateType SoundType = HeartRateType::None;

    ORVANE_FIELDS(HealthPercent, SoundType)
};

// The sounds of what happens to the player: a paid resurrection, a level, crafts, broken and repaired items, a
// refused action, and a heartbeat that quickens as health falls.
class PlayerSoundController final : public UI::BaseSoundController {
public:
    // The band of the lowest threshold at or above the share of health; None above them all, or for no number.
    static HeartRateType SelectHeartRate(float ratio, const std::vector<HealthToSound>& bands);
    // Restarts the heartbeat for the player's health now.
    void OnPlayerHealthChanged(float currentHealth);

private:
    void OnDestroyed() override;

    void OnPaidRespawn(const Model::InitPaidResurrect&) { Play(paidRespawnRef); }
    void OnMazePaidRespawn(const Model::InitMazeResurrection&) { Play(paidRespawnRef); }
    void OnLevelUp(const State::PlayerClassLevelChangedEvent& event);
    void OnPlayerItemStartCraftEvent(const Model::PlayerItemStartCraftEvent&) { Play(craftRef); }
    void OnPlayerItemCraftedEvent(const Model::PlayerItemCraftedEvent& event);
    // The handler returns at once and the sound follows when the delay has passed.
    void OnItemBroken(const Model::BrokenItemsEvent&) { PlayWithDelay(itemBrokenDelay, itemBrokenRef); }
    void OnItemRepaired(const Model::ItemRepaired&) { Play(itemRepairRef); }
    void OnActionUnavailable(const Model::ActionUnavailableSoundEvent&) { Play(attackBlockedRef); }
    void OnHealthChanged(const StateChanged<Battle::PlayerHealthState>& change) {
        OnPlayerHealthChanged(change.State->Parameters().HealthParameter);
    }

    // Takes its arguments by value because the coroutine uses the reference after the wait, when
    // the caller has already returned.
    Routine PlayWithDelay(float delay, Audio::EventReference soundRef);

    Need<State::PlayerClassState> playerClassState;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Battle::UnitStates> unitStates;
    Need<Model::ScreenState> screenState;

    Audio::EventReference paidRespawnRef;
    Audio::EventReference levelRef;
    Audio::EventReference craftRef;
    Audio::EventReference itemBrokenRef;
    float itemBrokenDelay = 0.2f;
    Audio::EventReference paidCraftRef;
    Audio::EventReference itemRepairRef;
    Audio::EventReference attackBlockedRef;
    Audio::EventReference lowHealth;
    // Kept in descending order of HealthPercent, since the search stops at the first band below
    // the ratio.
    std::vector<HealthToSound> heathSoundParameters;

    // The one heartbeat in play, replaced at each health change and stopped on destruction. It is
    // run-time state, so it is not listed among the fields below.
    Audio::EventInstance lowHealthInstance;

    ORVANE_FIELDS(playerClassState, playerInGameState, unitStates, screenState, paidRespawnRef, levelRef, craftRef,
                  itemBrokenRef, itemBrokenDelay, paidCraftRef, itemRepairRef, attackBlockedRef, lowHealth,
                  heathSoundParameters)
    ORVANE_HANDLERS(OnPaidRespawn, OnMazePaidRespawn, OnLevelUp, OnPlayerItemStartCraftEvent, OnPlayerItemCraftedEvent,
                    OnItemBroken, OnItemRepaired, OnActionUnavailable, OnHealthChanged)
};

} // namespace Orvane::Client::Settings
