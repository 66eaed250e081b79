#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// The id of an object that the player can use: a box, a body, a mine or a station. It is also the id of the object's
// container in the location's memory.
class IInteractableObjectIdProvider : public virtual Object {
public:
    virtual int Value() const = 0;
};

} // namespace Orvane::Model
