#pragma once

#include "core/container/group_component.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

// The scopes that the logic of a location is divided into.

// The root. Markers define themselves here, and the authorings read them.
class LocationGroup final : public GroupComponent {};

class LocationTransitionGroup final : public GroupComponent {};

class SpawnersGroup final : public GroupComponent {};

class TerminalGroup final : public GroupComponent {};

class UnitPackGroup final : public GroupComponent {
public:
    int PersistentId = 0;

    ORVANE_FIELDS(PersistentId)
};

// Its id is that of the room; the room's spawners and gates stand below it.
class RoomGroup final : public GroupComponent {
public:
    Rules::RoomConfig ToConfig() const;

private:
    bool isLockedByDefault = false;
    bool isArena = false;

    ORVANE_FIELDS(isLockedByDefault, isArena)
};

// An area behind a door. Its id is that of the part.
class LocationPartGroup final : public GroupComponent {
public:
    Rules::LocationPartConfig ToConfig() const { return {GetId(), requiredLocationRank}; }

private:
    std::uint16_t requiredLocationRank = 0;

    ORVANE_FIELDS(requiredLocationRank)
};

} // namespace Orvane::Battle
