#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ecs/system_entry.h"

namespace Orvane::Ecs {

// The systems that a kind of world is made of. Each folder adds its own, one line each, and places them by type:
//
//     systems.Add<ShieldAbsorbSystem>().In<DamageGroup>().After<CriticalDamageSystem>();
//
// A declaration of the group or neighbour is all that such a line needs, so a folder orders its systems against another
// folder's through the declarations header of that folder's systems.
class SystemRegistry {
public:
    template <class T, class... Arguments>
    SystemEntry& Add(Arguments... arguments) {
        return Add(SystemEntry::Of<T>(arguments...));
    }
    SystemEntry& Add(SystemEntry entry);

    // A group that does nothing but run its members, and so needs no class: it takes the name of a class that is only
    // declared, so that its members can be placed in it by type.
    template <class Group>
    SystemEntry& AddGroup() {
        return AddGroup(SystemEntry::NameOf<Group>());
    }
    SystemEntry& AddGroup(std::string_view name);

    // Each group and neighbour that an entry is placed against and that no entry is, nor a standard group or moment of
    // playback of every world: "System in Group", "System after Other". A registry that holds every system of its kind
    // of world has none; one that holds a part of them names the rest.
    std::vector<std::string> UnknownPlacements() const;
    // Throws, naming them, when there are any.
    void CheckPlacements() const;

    const std::list<SystemEntry>& Entries() const { return entries; }

private:
    std::list<SystemEntry> entries;
};

} // namespace Orvane::Ecs
