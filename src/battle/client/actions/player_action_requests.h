#pragma once

#include "battle/core/actions/action_components.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

// What the input asks of the local player. Each of these three lives for one fixed step.

struct PlayerInputAttackActionRequest {
    static constexpr auto Traits = Ecs::Enableable;

    bool HasTarget = false;
    Ecs::Entity Target;
    int Priority = 0;
};

struct PlayerInputInteractActionRequest {
    static constexpr auto Traits = Ecs::Enableable;

    bool HasTarget = false;
    Ecs::Entity Target;
};

struct PlayerInputSkillActionRequest {
    static constexpr auto Traits = Ecs::Enableable;

    Core::SkillId SkillId;
    bool HasTarget = false;
    Ecs::Entity Target;
    bool IsAiming = false;
    Vector2 Direction;
    Rules::WeaponPresetIndex PresetIndex;
};

// The one that was chosen. It stays on while the player walks to its target or waits out a cooldown.
struct PlayerActionRequestData {
    static constexpr auto Traits = Ecs::Enableable;

    PlayerActions Action = PlayerActions::Attack;
    Core::SkillId SkillId;
    bool HasTarget = false;
    Ecs::Entity Target;
    // The skill was aimed by dragging, in this direction.
    bool IsAiming = false;
    Vector2 Direction;
    // The weapon that the action needs in hand.
    Rules::WeaponPresetIndex PresetIndex;
    int Priority = 0;
};

// The player is busy: from any request to the end of the cast.
struct PlayerActionData {
    bool IsActive = false;
};

} // namespace Orvane::Battle
