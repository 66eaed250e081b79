/*
 * Declares the service that alters room configurations and the handlers that it drives. The
 * service knows only the handler interface, so a new kind of modifier needs a new handler and no
 * change to the service. Handlers edit a shared list of rooms in place and one after another, and
 * hold their own random generators.
 */
#pragma once

#include "core/container/injected.h"
#include "core/random/random_utils.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "rules/locations/room_config.h"

namespace Orvane::Rules {

// Changes the rooms of a location before they are created.
class ILocationModifierRoomService : public virtual Object {
public:
    // Takes the rooms by value and returns the changed list. A caller that still needs the
    // originals must pass a copy.
    virtual std::vector<RoomConfig> ModifyRoomConfig(std::vector<RoomConfig> rooms,
                                                     const LocationModifierAttributes& attributes) = 0;
};

// Handles one type of modifier, and leaves the others alone.
class ILocationModifierRoom : public virtual Object {
public:
    // Called for modifiers of any kind, so an implementation must first check that the id has
    // parameters of its own type. The rank is that of the location.
    virtual void Modify(std::vector<RoomConfig>& rooms, const LocationModifierIdToChance& modifier,
                        std::uint16_t rank) = 0;
};

class LocationModifierRoomService final : public ILocationModifierRoomService {
public:
    // The order of the handlers given here is the order in which they run.
    LocationModifierRoomService(Ref<ILocationModifierProvider> provider,
                                std::vector<Ref<ILocationModifierRoom>> modifiers)
        : locationModifierProvider(std::move(provider)), modifiers(std::move(modifiers)) {}

    std::vector<RoomConfig> ModifyRoomConfig(std::vector<RoomConfig> rooms,
                                             const LocationModifierAttributes& attributes) override;

private:
    Ref<ILocationModifierProvider> locationModifierProvider;
    std::vector<Ref<ILocationModifierRoom>> modifiers;
};

// Puts unit spawners on spawn points that are drawn from all rooms. Without variants it adds none.
class LocationModifierRoomAdditionalSpawners final : public ILocationModifierRoom {
    // A candidate point together with the room it came from. It holds a copy of the point, so
    // adding spawners to rooms does not affect it.
    struct RoomSpawnPoint {
        int RoomId = 0;
        Rules::SpawnPointConfig SpawnPointConfig;
        // A random number that serves only to shuffle the candidates.
        float Key = 0;
    };

    void Modify(std::vector<RoomConfig>& rooms, const LocationModifierIdToChance& modifier,
                std::uint16_t rank) override;
    // Returns distinct entries from the rooms' spawn points, fewer than drawn if there are not
    // enough, and none for a count of 0 or less. It does not change the rooms.
    std::vector<RoomSpawnPoint> ChoosePoints(const std::vector<RoomConfig>& rooms, Configuration::Interval countRange);

    Need<LocationModifierRegistry> locationModifierRegistry;
    // Supplies the roll, the number of points, their keys and the choice of variants, in that
    // order, so an extra draw shifts the later ones.
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();

    ORVANE_FIELDS(locationModifierRegistry)
};

// Swaps terminals for those of another kind.
class LocationModifierRoomTerminalIdsOverride final : public ILocationModifierRoom {
    void Modify(std::vector<RoomConfig>& rooms, const LocationModifierIdToChance& modifier,
                std::uint16_t rank) override;

    Need<LocationModifierRegistry> locationModifierRegistry;
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();

    ORVANE_FIELDS(locationModifierRegistry)
};

} // namespace Orvane::Rules
