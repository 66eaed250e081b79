#pragma once

#include <span>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/exception.h"
#include "relay/field_id.h"

namespace Orvane::Rules {

// The stages of a floor as the room announces them.
struct MazeLocationsSet {
    static MazeLocationsSet From(std::span<const Core::LocationId> locations) {
        if (locations.size() != 3) {
            throw ArgumentException("Expected exactly 3 maze locations");
        }
        return {locations[0], locations[1], locations[2]};
    }

    Core::LocationId Location1;
    Core::LocationId Location2;
    Core::LocationId Location3;

    Core::LocationId First() const { return Location1; }
    std::vector<Core::LocationId> ToArray() const { return {Location1, Location2, Location3}; }

    bool operator==(const MazeLocationsSet&) const = default;
};

// The fields of a maze room's match object.
namespace MazeMatchTemplates {

inline constexpr Relay::FieldId::Structure Locations{1200};
inline constexpr Relay::FieldId::Long FloorIndex{1201};
inline constexpr Relay::FieldId::Long MatchType{1202};

} // namespace MazeMatchTemplates

} // namespace Orvane::Rules
