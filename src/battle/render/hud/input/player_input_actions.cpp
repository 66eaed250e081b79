/*
 * Each frame turns the stick's value by the camera and stores it, scaled, as the move intent.
 * Block events go on to the stick, which resets when blocked and so reads zero here.
 */
#include "battle/render/hud/input/player_input_actions.h"

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/input/joystick_utils.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void PlayerInputActions::OnFrame() {
    // Without a stick the intent becomes zero rather than keeping its last value.
    const Vector2 stick = leftStick ? leftStick->Value() : Vector2{};
    moveIntent = JoystickUtils::CalculatePlayerInputVectors(mainCamera->Value().GetTransform(), stick) * sensitivity;
}

void PlayerInputActions::OnInputBlocked(const Model::PlayerInputBlockedEvent& change) {
    if (leftStick) {
        leftStick->ChangeBlockedState(change.IsBlocked);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerInputActions)
