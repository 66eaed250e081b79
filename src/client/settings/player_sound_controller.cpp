/*
 * Chooses and plays the player's sounds. One-off sounds are simply started, while the heartbeat is
 * held in an instance so that it can be stopped and replaced.
 */
#include "client/settings/player_sound_controller.h"

#include "platform/base/async/waits.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Client::Settings {

HeartRateType PlayerSoundController::SelectHeartRate(float ratio, const std::vector<HealthToSound>& bands) {
    HeartRateType variant = HeartRateType::None;
    // Bands must run from the highest threshold to the lowest. With 0.7 Slow, 0.5 Normal and 0.2
    // Fast, a ratio of 0.4 passes the first two, stops at the third and gives Normal.
    for (const HealthToSound& band : bands) {
        // Written as a negation so that NaN, which fails every comparison, also stops here and
        // gives None.
        if (!(ratio <= band.HealthPercent)) {
            break;
        }
        variant = band.SoundType;
    }
    return variant;
}

// The store hands the event over before it applies it, so the level is the one before the change: a class that
// reaches level 2 makes no sound.
void PlayerSoundController::OnLevelUp(const State::PlayerClassLevelChangedEvent& event) {
    if (event.LevelDelta != 0 && Rules::ClassUtils::GetCurrentClassLevel(*playerClassState) >= 2) {
        Play(levelRef);
    }
}

void PlayerSoundController::OnPlayerItemCraftedEvent(const Model::PlayerItemCraftedEvent& event) {
    if (event.CraftType == Rules::PlayerCraftType::Currency) {
        Play(paidCraftRef);
    }
}

Routine PlayerSoundController::PlayWithDelay(float delay, Audio::EventReference soundRef) {
    co_await Delay(delay);
    Play(soundRef);
}

void PlayerSoundController::OnPlayerHealthChanged(float currentHealth) {
    Battle::UnitState unit;
    // With no state for the player's unit there is no maximum to divide by, and a heartbeat
    // already playing goes on.
    if (!unitStates->TryGetValue(playerInGameState->Id, unit)) {
        return;
    }
    const float ratio = currentHealth / unit.HealthState.MaxHealth;
    const HeartRateType variant = SelectHeartRate(ratio, heathSoundParameters);
    // Stopped before the handle is overwritten, or the old heartbeat could no longer be reached.
    StopSoundEvent(lowHealthInstance, Audio::StopMode::Immediate);
    if (variant != HeartRateType::None) {
        lowHealthInstance = StartSoundEventWithParam(lowHealth, "LowHealthVariant", static_cast<float>(variant));
    }
}

void PlayerSoundController::OnDestroyed() {
    StopSoundEvent(lowHealthInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

} // namespace Orvane::Client::Settings
