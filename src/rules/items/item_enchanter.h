#pragma once

#include "platform/base/object.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// One step in the making of a finished item.
class IItemEnchanter : public virtual Object {
public:
    // Whether each piece of the stack must be enchanted by itself.
    virtual bool IsSplitRequired(const State::Item& item) const = 0;
    virtual void Enchant(State::Item& item) = 0;
    // Lower runs first.
    virtual int Order() const = 0;
};

} // namespace Orvane::Rules
