#pragma once

#include "platform/ecs/entity.h"

namespace Orvane::Battle {

// What a loop over actions read last of one entity, their unit or a module of it. The actions of a unit mostly follow
// one another in a loop, so a run of them is served by one look-up. Only for what the loop itself leaves alone.
template <class Value>
class LastRead {
public:
    template <class Read>
    const Value& Of(Ecs::Entity entity, Read read) {
        if (!isKnown || entity != last) {
            value = read(entity);
            last = entity;
            isKnown = true;
        }
        return value;
    }

private:
    Ecs::Entity last;
    Value value{};
    bool isKnown = false;
};

} // namespace Orvane::Battle
