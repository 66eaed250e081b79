/*
 * Decides when battle input is blocked and tells the store, and carries the interact button over
 * into the entity world. The block is worked out afresh from the current state at each check, so
 * no handler needs to know what changed.
 */
#include "client/death/player_input_controllers.h"

#include "battle/client/input/player_input.h"
#include "model/screens/screen_type_extensions.h"

namespace Orvane::Client::Input {

bool PlayerInputController::IsInputBlocked() const {
    // One reason is enough to block. Of the life states only Dead does so here; a knocked down
    // player keeps the input.
    return Model::ScreenTypeExtensions::IsScreenBlockInput(screenState->ActiveScreen) ||
           Model::NotificationTypeExtension::IsNotificationBlockInput(notificationState->ActiveNotification) ||
           playerHealthState->Parameters().LifeCycleType == Battle::LifeCycleType::Dead;
}

void PlayerInputController::CheckBlockedInput() {
    const bool blocked = IsInputBlocked();
    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = blocked});
    const Battle::SkillAimState* aim = aimState ? &*aimState : nullptr;
    // An aim in progress would otherwise outlast the block.
    if (blocked && Battle::IsSkillPressed(aim)) {
        Battle::ResetSkillAimState(*aim, *store);
    }
}

void PlayerInteractInputAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    inputEntity = entities.CreateEntity();
    entities.Add(inputEntity, Battle::PlayerInteractInput{.IsPressed = false});
    entities.SetName(inputEntity, "PlayerInteractInput");
}

void PlayerInteractInputAuthoring::OnInteractPressed(const Model::InteractButtonPressedEvent&) {
    // The world or the entity may be gone by the time the button is pressed.
    if (!world->IsCreated() || !world->EntityManager().Exists(inputEntity)) {
        return;
    }
    Battle::PlayerInteractInput& input = world->EntityManager().Write<Battle::PlayerInteractInput>(inputEntity);
    // Nothing here sets the flag back, so further presses change nothing until it is cleared
    // elsewhere.
    if (!input.IsPressed) {
        input.IsPressed = true;
    }
}

} // namespace Orvane::Client::Input
