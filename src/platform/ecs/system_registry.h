#pragma once

#include <list>
#include <string_view>

#include "platform/ecs/system_entry.h"

namespace Orvane::Ecs {

// The systems that a kind of world is made of. Each folder adds its own, one line each:
//
//     systems.Add<ShieldAbsorbSystem>().In("DamageSystemGroup").After("CriticalDamageSystem");
class SystemRegistry {
public:
    template <class T, class... Arguments>
    SystemEntry& Add(Arguments... arguments) {
        return Add(SystemEntry::Of<T>(arguments...));
    }
    SystemEntry& Add(SystemEntry entry);

    // A group that does nothing but run its members, and so needs no class.
    SystemEntry& AddGroup(std::string_view name);

    const std::list<SystemEntry>& Entries() const { return entries; }

private:
    std::list<SystemEntry> entries;
};

} // namespace Orvane::Ecs
