#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

// Where the player is, and how hard it is there.
class ILocationDataProvider : public virtual Object {
public:
    Core::LocationId Id;
    // Those whose rules apply: to rooms and rewards.
    std::uint8_t Tier = 0;
    std::uint16_t Rank = 0;
    // Those that the match was made with.
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    // The moment by which timed rules are chosen.
    DateTime CreationTime;
};

// Defined in the static group while a location is loaded.
class CurrentLocationData final : public Data, public ILocationDataProvider {
public:
    CurrentLocationData(Core::LocationId id, std::uint8_t tier, std::uint16_t rank, const DateTime& creationTime)
        : CurrentLocationData(id, tier, rank, tier, rank, creationTime) {}

    CurrentLocationData(Core::LocationId id, std::uint8_t tier, std::uint16_t rank, std::uint8_t locationTier,
                        std::uint16_t locationRank, const DateTime& creationTime) {
        Id = id;
        Tier = tier;
        Rank = rank;
        LocationTier = locationTier;
        LocationRank = locationRank;
        CreationTime = creationTime;
    }
};

} // namespace Orvane::Model
