/*
 * Adds local life to a capital: one controller brings in allies at random intervals, the other
 * creates the mines of its rooms. Both look up the location on the first frame and do nothing when
 * it is missing or is not a capital. The ally controller then counts time each frame and, when a
 * timeout runs out, draws the next one before it looks for room and picks a visitor. The mine
 * controller does all its work on that first frame.
 */
#include <algorithm>
#include <vector>

#include "battle/client/locations/systems/registration.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/mines/mine_utils.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/setup/location_authoring.h"
#include "core/container/markers.h"
#include "core/random/random_utils.h"
#include "model/battle/players_count_data.h"
#include "platform/base/clock.h"
#include "rules/battle/ally_group_registries.h"

namespace Orvane::Battle {

// Now and then brings an ally into a capital, to keep it from looking empty. Only this client knows of them.
class HubAllySpawnController final : public LocationAuthoring {
    void OnFirstFrame() override {
        const Rules::LocationEntry* location = FindLocation();
        isActive = location && Rules::IsCapital(*location);
        if (isActive) {
            // The query is assigned only in a capital, so HasRoom may be reached only once
            // isActive is set.
            ownAllies = Query<With<Player, Core::AllyId, Self>>(world->Value());
            ResetTimer();
        }
    }

    void OnFrame() override {
        if (!isActive) {
            return;
        }
        timer += Clock::DeltaTime();
        if (timer < timeout) {
            return;
        }
        // The wait restarts whether or not somebody comes, so a full capital is looked at again
        // after a whole new timeout, not on each frame.
        ResetTimer();
        // NextVisitor needs at least one variant: with an empty list it would ask for a random
        // element of nothing.
        if (HasRoom() && !Config().HubVariants.empty()) {
            lastAllyId = NextVisitor();
            SpawnLocalAlly(lastAllyId);
        }
    }

    const Rules::AllyGroupEntry& Config() const { return allyGroupsRegistry->GetSingleton(); }

    void ResetTimer() {
        timer = 0;
        timeout = Random::Shared().NextFloat(Config().MinTimeout, Config().MaxTimeout);
    }

    // Another than the last one, unless there is no other; chosen in place, so that an arrival allocates no list.
    Core::AllyId NextVisitor() const {
        const std::vector<Core::AllyId>& variants = Config().HubVariants;
        const int others =
            static_cast<int>(std::ranges::count_if(variants, [&](Core::AllyId ally) { return ally != lastAllyId; }));
        if (others == 0) {
            return Core::GetRandomElement(variants);
        }
        // The place counts only the allies that differ from the last one. With variants A, B, C
        // and B the last, others is 2; a place of 1 passes A, skips B without counting it and
        // returns C.
        int place = Core::RandomUtils::RandomPlace(others);
        for (const Core::AllyId ally : variants) {
            if (ally != lastAllyId && place-- == 0) {
                return ally;
            }
        }
        return lastAllyId;
    }

    // Both limits are strict: with a HubSelfLimit of 2, a second ally may come while one is
    // counted, and a third may not.
    bool HasRoom() const {
        return playersCountData->Count < Config().HubTotalLimit && ownAllies.Count() < Config().HubSelfLimit;
    }

    void SpawnLocalAlly(Core::AllyId allyId) {
        Ecs::World& entities = world->Value();
        CommandBuffer& commands = entities.Commands(Sync::EndOfSimulation);
        const Ecs::Archetype request =
            Ecs::ArchetypeOf<SpawnRequest, SpawnAtRandomSpawner, Player, Core::AllyId, Self, LocationAutoBalance>();
        const Entity blueprint = entities.Singleton<UnitBlueprints>().SelfAlly;
        // The removal of Replica goes into the same command buffer as the spawn, because the
        // entity that SpawnAlly returns is still only recorded there.
        commands.Remove<Replica>(SpawnUtils::SpawnAlly(commands, blueprint, request, {}, allyId, {}));
    }

    Need<Rules::AllyGroupsRegistry> allyGroupsRegistry;
    Need<PlayerEntity> player; // nobody arrives before the player
    Need<Model::PlayersCountData> playersCountData;
    bool isActive = false;
    float timer = 0;
    float timeout = 0;
    // Before the first visit this holds a default id; if that id is not among the variants, all of
    // them count as others.
    Core::AllyId lastAllyId;
    // Kept, so that a look for room in the middle of the capital's frames allocates nothing.
    Query<With<Player, Core::AllyId, Self>> ownAllies;

    ORVANE_FIELDS(allyGroupsRegistry, player, playersCountData)
};

// Nobody computes the world of a shared capital, so each member runs mines of its own.
class HubMineSpawnController final : public LocationAuthoring {
    void OnFirstFrame() override {
        const Rules::LocationEntry* location = FindLocation();
        if (!location || !Rules::IsCapital(*location)) {
            return;
        }
        Ecs::World& entities = world->Value();
        for (const Rules::RoomConfig& room : location->Rooms) {
            for (const Rules::MineSpawnerConfig& mine : room.Mines) {
                MineUtils::SpawnMine(MineUtils::MineArchetypeComponents(), entities.Commands(Sync::EndOfInitialization),
                                     MineUtils::SpawnParameters(mine));
            }
        }
        // Made once for the whole location, after the loops, so it exists even when no room has a
        // mine.
        entities.CreateEntityWith(IsMineCalculationAllowed{});
    }

    Not<Core::NoServer> noServer;

    ORVANE_FIELDS(noServer)
};

void AddHubSpawns(Module& module) {
    module.Add<HubAllySpawnController, HubMineSpawnController>();
}

} // namespace Orvane::Battle
