#pragma once

#include <exception>

#include "platform/base/object.h"

namespace Orvane::inline Tessark {

// Receives the failures that end a start-up.
class IExceptionService : public virtual Object {
public:
    virtual void OnFatalException(std::exception_ptr exception) = 0;
};

} // namespace Orvane::inline Tessark
