/*
 * Declares the component that recomputes the move intent once a frame and hands the stored result
 * to readers through an interface.
 */
#pragma once

#include "battle/client/input/input_devices.h"
#include "battle/declarations.h"
#include "core/container/object_component.h"
#include "model/battle/player_input_state.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

class VirtualJoystick;

// The move intent of the local player: the stick, turned by the camera's yaw.
class PlayerInputActions final : public AutoDefineComponentInGroup<StaticGroup>, public IPlayerInputActions {
public:
    // The result of the last OnFrame, so a stick moved since then does not show yet.
    Vector2 MoveIntent() const override { return moveIntent; }

private:
    void OnFrame() override;
    void OnInputBlocked(const Model::PlayerInputBlockedEvent& change);

    Need<MainCamera> mainCamera;
    Handle<VirtualJoystick> leftStick;
    // Scales the intent after the turn: a full stick of length 1 gives 1.4.
    float sensitivity = 1.4f;
    Vector2 moveIntent{};

    ORVANE_FIELDS(mainCamera, leftStick, sensitivity)
    ORVANE_HANDLERS(OnInputBlocked)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::PlayerInputActions)
