#pragma once

#include "core/ids/user_id.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On every unit: players, allies, opponents and traps.
struct UnitTag {};

// On players and allies, and on their spawn requests and spawn zones.
struct Player {};

// On the one unit that the local player controls.
struct PlayerControlTarget {};

// The radius of the unit's body.
struct UnitRadius {
    float Radius = 0;
};

// The user behind a real player.
struct UserIdComponent {
    Core::UserId UserId;
};

// On a player while an effect forces them to attack a target.
struct AggroActionData {
    Ecs::Entity Target;
    Ecs::Entity EffectEntity;
};

} // namespace Orvane::Battle
