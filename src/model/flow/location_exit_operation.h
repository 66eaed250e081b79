#pragma once

#include "platform/base/object.h"

namespace Orvane::Model {

// One step of leaving a location. Steps of higher priority run first; one that interrupts stops those after it.
class ILocationExitOperation : public virtual Object {
public:
    virtual int Priority() const = 0;
    // Read after the step has run.
    virtual bool Interrupt() const = 0;
    virtual void ExecuteLocationExit() = 0;
};

} // namespace Orvane::Model
