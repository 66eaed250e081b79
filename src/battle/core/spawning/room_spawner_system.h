#pragma once

#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/is_calculating_allowed.h"

namespace Orvane::Battle {

// The two occasions on which rooms are filled. While a reset is under way, only it spawns.
enum class SpawnOccasion { LocationReset, RoomUnlock };

// Spawns one kind of content in the open rooms that lack it; `SpawnedTag` remembers which have it. Each kind is added
// twice, once for each occasion.
template <class SpawnerConfig, class SpawnedTag>
class RoomSpawnerSystem : public System {
public:
    using DefaultGroup = Ecs::InitializationGroup;

    explicit RoomSpawnerSystem(SpawnOccasion occasion) : occasion(occasion) { Require<IsCalculatingAllowed>(); }

private:
    virtual void Spawn(CommandBuffer& commands, const SpawnerConfig& spawner) = 0;

    void OnUpdate() final {
        if (!IsDue()) {
            return;
        }
        for (const auto [room, lock, spawners] : unfilled) {
            if (lock.Value) {
                continue;
            }
            SetEnabled<SpawnedTag>(room, true);
            for (const SpawnerConfig& spawner : spawners) {
                Spawn(Commands(Sync::BeginOfInitialization), spawner);
            }
        }
    }

    bool IsDue() const {
        const auto* reset = FindSingleton<ResetLocationRequest>();
        if (occasion == SpawnOccasion::LocationReset) {
            return reset && reset->State == ResetLocationRequest::Respawn;
        }
        return !reset && !relocked.IsEmpty();
    }

    SpawnOccasion occasion;
    Query<Entity, IsLocked, SpawnerConfig, Disabled<SpawnedTag>> unfilled{*this};
    Query<With<SpawnerConfig, IsLocked>, Changed<IsLocked>> relocked{*this};
};

} // namespace Orvane::Battle
