#pragma once

#include "battle/client/skill/skill_aim_state.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/ecs/entity.h"

namespace Orvane::Client::Input {

// Blocks the battle input while a screen or a blocking notification is open, or the player is dead, and lets go of a
// skill that is being aimed when that happens.
class PlayerInputController final : public ObjectComponent {
public:
    bool IsInputBlocked() const;

private:
    void Init() override { CheckBlockedInput(); }
    void OnScreenStateChanged(const StateChanged<Model::ScreenState>&) { CheckBlockedInput(); }
    void OnNotificationStateChanged(const StateChanged<Model::NotificationState>&) { CheckBlockedInput(); }
    void OnPlayerLifeStatusChanged(const StateChanged<Battle::UnitStates>&) { CheckBlockedInput(); }
    void CheckBlockedInput();

    Need<IStore> store;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Battle::PlayerHealthState> playerHealthState;
    Optional<Battle::SkillAimState> aimState;

    ORVANE_FIELDS(store, screenState, notificationState, playerHealthState, aimState)
    ORVANE_HANDLERS(OnScreenStateChanged, OnNotificationStateChanged, OnPlayerLifeStatusChanged)
};

// Holds the battle's entity of the interact button, and presses it when the HUD's button is pressed.
class PlayerInteractInputAuthoring final : public ObjectComponent {
    void Init() override;
    void OnInteractPressed(const Model::InteractButtonPressedEvent&);

    Need<IStore> store;
    Need<Battle::EcsWorld> world;
    Ecs::Entity inputEntity;

    ORVANE_FIELDS(store, world)
    ORVANE_HANDLERS(OnInteractPressed)
};

} // namespace Orvane::Client::Input
