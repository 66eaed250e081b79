/*
 * Applies the modifiers of a location to its room configurations. The service fetches the possible
 * modifiers once and offers them to its handlers, which recognise their own kind by its parameters
 * and roll for it themselves. One handler adds spawners to randomly chosen spawn points, the other
 * replaces terminal ids.
 */
#include "rules/locations/modifiers/room_modifiers.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Rules {
namespace {

// The point supplies identity, pack and place, while the variant supplies the unit and its
// behaviour. One variant can therefore serve many points.
UnitSpawnerConfig SpawnerOf(const SpawnerVariant& variant, const SpawnPointConfig& point) {
    return {.InstanceId = point.InstanceId,
            .UnitId = variant.UnitId,
            .UnitSpawnerGroupId = variant.UnitSpawnerGroupId,
            .UnitPackId = point.UnitPackId,
            .UnitPackPersistentId = point.UnitPackPersistentId,
            .RoamingConfigId = variant.RoamingConfigId,
            .Position = point.Position,
            .EulerY = point.EulerY,
            .Cooldown = variant.Cooldown,
            .Radius = variant.Radius,
            .IncludeInLocationProgress = variant.IncludeInLocationProgress,
            .IsRespawnOnKillTriggerTarget = variant.IsRespawnOnKillTriggerTarget};
}

} // namespace

std::vector<RoomConfig> LocationModifierRoomService::ModifyRoomConfig(std::vector<RoomConfig> rooms,
                                                                      const LocationModifierAttributes& attributes) {
    // Fetched once before the loops, so the handlers work from the same selection.
    const LocationModifierList selected = locationModifierProvider->GetPossibleModifiers(attributes);
    // A handler goes through the whole selection before the next one starts, so later handlers see
    // the rooms as earlier ones left them.
    for (const auto& roomModifier : modifiers) {
        for (const LocationModifierIdToChance& modifier : selected) {
            roomModifier->Modify(rooms, modifier, attributes.LocationRank);
        }
    }
    return rooms;
}

void LocationModifierRoomAdditionalSpawners::Modify(std::vector<RoomConfig>& rooms,
                                                    const LocationModifierIdToChance& modifier, std::uint16_t rank) {
    const auto* parameters = locationModifierRegistry->FindParameters<LocationModifierAdditionalSpawnersParameter>(
        modifier.LocationModifierId);
    // The roll is made before the variants are checked, so an empty list still costs a draw.
    // Modifiers of another kind do not.
    if (!parameters || !modifier.Roll(random) || parameters->SpawnerVariants.empty()) {
        return;
    }
    const std::vector<SpawnerVariant>& variants = parameters->SpawnerVariants;
    for (const RoomSpawnPoint& point : ChoosePoints(rooms, parameters->GetByRank(rank))) {
        // Drawn anew for each point, so one variant may turn up several times.
        const SpawnerVariant& variant = At(variants, random.NextInt(CountOf(variants)));
        // The points carry a room id rather than a pointer. The search finds a room because the
        // ids were taken from this same list, which has not been resized since.
        RoomConfig* room = FindFirst(rooms, [&](const RoomConfig& candidate) { return candidate.Id == point.RoomId; });
        room->Spawners.push_back(SpawnerOf(variant, point.SpawnPointConfig));
    }
}

auto LocationModifierRoomAdditionalSpawners::ChoosePoints(const std::vector<RoomConfig>& rooms,
                                                          Configuration::Interval countRange)
    -> std::vector<RoomSpawnPoint> {
    const int count = random.NextInt(countRange.IncludeStartIndex, countRange.ExcludeEndIndex);
    // Ends before any sort key is drawn.
    if (count <= 0) {
        return {};
    }
    std::vector<RoomSpawnPoint> points;
    for (const RoomConfig& room : rooms) {
        for (const SpawnPointConfig& point : room.SpawnPoints) {
            points.push_back({room.Id, point, random.NextFloat()});
        }
    }
    // Sorting by random keys shuffles the points, and cutting the list then draws without repeats.
    // With keys 0.7, 0.2 and 0.5 and a count of 2, the second and third points are chosen.
    StableSortBy(points, &RoomSpawnPoint::Key);
    // The minimum matters because resize would otherwise append blank points with room id 0. A
    // count of 10 with 4 points gives 4.
    points.resize(std::min(points.size(), static_cast<std::size_t>(count)));
    return points;
}

void LocationModifierRoomTerminalIdsOverride::Modify(std::vector<RoomConfig>& rooms,
                                                     const LocationModifierIdToChance& modifier, std::uint16_t) {
    const auto* parameters = locationModifierRegistry->FindParameters<LocationModifierTerminalIdsOverrideParameter>(
        modifier.LocationModifierId);
    // One roll decides for all rooms together.
    if (!parameters || !modifier.Roll(random)) {
        return;
    }
    for (RoomConfig& room : rooms) {
        // A room without a terminal matches no swap, which is what makes the access to its
        // terminal below valid.
        const auto matches = [&](const auto& swap) { return room.Terminal && swap.From == room.Terminal->TerminalId; };
        // Takes one swap per room and does not chain: with 1 to 2 and 2 to 3 in the list, terminal
        // 1 ends as 2. A further winning modifier may swap it again.
        if (const auto* swap = FindFirst(parameters->RoomTerminalIdOverrideParameters, matches)) {
            room.Terminal->TerminalId = swap->To;
        }
    }
}

} // namespace Orvane::Rules
