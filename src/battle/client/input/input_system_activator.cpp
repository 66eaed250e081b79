/*
 * Answers IKeyboard with the platform's static key queries and hands one such keyboard to the
 * dependency tree.
 */
#include "battle/client/input/input_system_activator.h"

#include "battle/client/input/input_devices.h"
#include "core/container/constructor.h"
#include "platform/input/input.h"

namespace Orvane::Battle {

namespace {

class InputSystemKeyboard final : public IKeyboard {
    bool IsPressed(Input::Key key) const override { return Input::IsHeld(key); }
    bool WasReleasedThisFrame(Input::Key key) const override { return Input::WasReleased(key); }
    bool WasPressedThisFrame(Input::Key key) const override { return Input::WasPressed(key); }
};

} // namespace

void InputSystemActivator::Install(DependencyTree& tree) {
    // The keyboard keeps no state of its own, so one instance can serve whoever asks for it.
    tree.Register(MakeRef<InputSystemKeyboard>());
}

} // namespace Orvane::Battle
