#pragma once

#include "battle/core/movement/movement_components.h"
#include "core/container/constructor.h"
#include "platform/base/math/vector.h"
#include "platform/base/object.h"
#include "platform/input/key.h"

namespace Orvane::Battle {

// The virtual joystick.
class IPlayerInputActions : public virtual Object {
public:
    // x is along the world's x, and y along its z.
    virtual Vector2 MoveIntent() const = 0;
};

class IKeyboard : public virtual Object {
public:
    virtual bool IsPressed(Input::Key key) const = 0;
    virtual bool WasReleasedThisFrame(Input::Key key) const = 0;
    virtual bool WasPressedThisFrame(Input::Key key) const = 0;
};

} // namespace Orvane::Battle
