#pragma once

#include "core/container/data.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// The sound of the effect's beginning has been played, or passed over.
struct EffectSoundInitializedTag {};

// On the local player's unit: the entity of the point from which sound is heard.
struct PlayerSoundListenerReference {
    Ecs::Entity Entity;
};

struct PlayerSoundListenerTag {};

// Sent to the game group for each tick of a stun on the local player.
struct PlayerStunnedEvent : SingletonEvent<PlayerStunnedEvent> {};

} // namespace Orvane::Battle
