#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The buttons of a battle that have no state.
struct ChangePlayerPVPModeEvent : SingletonEvent<ChangePlayerPVPModeEvent> {};
struct InteractButtonPressedEvent : SingletonEvent<InteractButtonPressedEvent> {};
struct WeaponSwapEvent : SingletonEvent<WeaponSwapEvent> {};

// A button was pressed in vain.
struct ActionUnavailableSoundEvent : SingletonEvent<ActionUnavailableSoundEvent> {};
struct SkillUnavailableSoundEvent : SingletonEvent<SkillUnavailableSoundEvent> {};

// Reserved; nothing sends it.
struct CombatAction : SingletonEvent<CombatAction> {};

// Starts a chain on the local player.
struct EffectCreatedEvent : Event {
    Core::EffectChainId ChainId;
};

} // namespace Orvane::Model
