#pragma once

#include "core/container/injected.h"

namespace Orvane::inline Tessark {

// The tree builds any counted class, from its constructor parameters and its injected fields; the fields are filled
// once, after the constructor. This base is for a class that has something to do then.
class Service : public virtual Object {
protected:
    friend class InstanceFactory;

    virtual void Init() = 0;
};

} // namespace Orvane::inline Tessark
