/*
 * Brings allies to a lone player and sends them away when there are more players.
 * AllySpawnControlSystem reacts to a changed player count and only creates request entities.
 * AllySpawnSystem counts down the delay of each spawn request and then places the ally near its
 * player. AllyDespawnSystem answers a despawn request by ending the allies that may leave and
 * discarding the requests of both kinds, so that no ally arrives late.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/allies/ally_components.h"
#include "battle/core/allies/systems/registration.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "platform/base/log.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/classes/active_class.h"
#include "rules/units/ally_registry.h"

// Allies keep a lone player company, and leave when another player comes.
namespace Orvane::Battle {
namespace {

// With one real player and no allies it asks for some; when a second player makes the count 2, it
// asks for their removal. In the other two cases nothing is to be done, so repeated changes of the
// counter do no harm.
class AllySpawnControlSystem final : public System {
    static constexpr int SUPPORT_THRESHOLD = 1;
    static constexpr float SPAWN_TIMEOUT = 1.5f;
    static constexpr std::span<const Core::AllyId> NoAllies{};

    void OnCreate() override { Require<IsCalculatingAllowed, Core::AllyPresetId>(); }

    void OnUpdate() override {
        // The later steps rely on these tests: FirstEntity needs a player, and an empty preset
        // list would make the highest index -1.
        if (changedCounter.IsEmpty() || realPlayers.IsEmpty() || Singleton<Core::AllyPresetId>().IsEmpty()) {
            return;
        }
        const bool wantsAllies = realPlayers.Count() <= SUPPORT_THRESHOLD;
        // Requests on their way count as allies. Otherwise a change of the counter during the
        // spawn delay would order a second set, and a player who joins in that time would not
        // cancel the first.
        const bool hasAllies = !livingAllies.IsEmpty() || !pending.IsEmpty();
        if (wantsAllies && !hasAllies) {
            RequestAlliesFor(realPlayers.FirstEntity());
        } else if (!wantsAllies && hasAllies) {
            Commands(Sync::EndOfSimulation).CreateEntityWith(AlliesDespawnRequest{});
        }
    }

    // Each request gets a random child of its own, from which AllySpawnSystem later draws the
    // place of that ally.
    void RequestAlliesFor(Entity player) {
        for (const Core::AllyId allyId : AlliesOf(player)) {
            Commands(Sync::EndOfSimulation)
                .CreateEntityWith(AllySpawnRequest{SPAWN_TIMEOUT, player, allyId},
                                  Write<IndividualRandomData>(player).CreateChild());
        }
    }

    // The location has a preset for each tier, and its last serves all higher ones.
    std::span<const Core::AllyId> AlliesOf(Entity player) const {
        const Buffer<Core::AllyPresetId>& presets = Singleton<Core::AllyPresetId>();
        // With three presets, tier 1 takes index 1, while tier 5 is cut to index 2.
        const int tier = Min<int>(Get<LocationAutoBalance>(player).LocationTier, presets.Count() - 1);
        const Core::ClassId classId = Get<Rules::ActiveClass>(player).Id;
        for (const Rules::ClassToAlliesMap& row : Singleton<Rules::AllyPresetRegistry>().Get(presets[tier]).Variants) {
            if (row.TargetClass == classId) {
                // The span owns nothing and only views the row in the registry. The first row of
                // the class wins.
                return row.Variants;
            }
        }
        // The empty span lets the caller's loop create no requests, so a class without a row costs
        // the player the allies but stops nothing else.
        Log::Error("Could not find allies for {0}", classId);
        return NoAllies;
    }

    Query<With<PlayersCounter>, Changed<PlayersCounter>> changedCounter{*this, Required};
    // Allies carry Player too. Without the exclusion of AllyId a player with one ally would count
    // as two, and the ally would be sent away again.
    Query<With<Player, Rules::ActiveClass, LocationAutoBalance>, Without<Core::AllyId>> realPlayers{*this};
    Query<With<Player, Core::AllyId>, Without<DeadTag>> livingAllies{*this};
    Query<With<AllySpawnRequest>> pending{*this};
};

class AllySpawnSystem final : public System {
    static constexpr float MinDistance = 2;
    static constexpr float MaxDistance = 4;

    void OnCreate() override { Require<IsCalculatingAllowed, NavMeshOffset, UnitBlueprints>(); }

    void OnUpdate() override {
        // A pending despawn halts both the countdown and the spawning, which leaves
        // AllyDespawnSystem time to discard the waiting requests.
        if (!despawnRequests.IsEmpty()) {
            return;
        }
        for (auto [entity, request, random] : requests) {
            if (request->Delay > 0) {
                request.Write().Delay -= DeltaTime();
                // The update that brings the delay to zero does not spawn yet. With steps of 0.5 a
                // delay of 1.5 is used up in three updates, and the ally is ordered in the fourth.
                continue;
            }
            CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
            // Queued before the player is checked, so a request whose player has gone is used up
            // as well and not tried again.
            commands.DestroyEntity(entity);
            // A player who has just left lingers as a husk, which has no place.
            if (Has<LocalTransform>(request->Target)) {
                SpawnBeside(commands, request->Target, request->AllyId, random.Write().Value);
            }
        }
    }

    void SpawnBeside(CommandBuffer& commands, Entity player, Core::AllyId allyId, XorshiftRandom& random) const {
        const LocalTransform& place = Get<LocalTransform>(player);
        const Vector3 drawn =
            NavigationUtils::RandomPointInCircle(Navigation::MeshQuery(), place.Position, MinDistance, MaxDistance,
                                                 Singleton<NavMeshOffset>().Value, random);
        // When no point was found between MinDistance and MaxDistance, the player's own position
        // serves instead. The ally also takes over the player's rotation and balance data.
        SpawnUtils::SpawnAlly(
            commands, Singleton<UnitBlueprints>().SelfAlly, SpawnUtils::SelfSpawnAllyRequestComponents(),
            {SpawnUtils::PointOr(drawn, place.Position), place.Rotation}, allyId, Get<LocationAutoBalance>(player));
    }

    Query<Entity, Writable<AllySpawnRequest>, Writable<IndividualRandomData>> requests{*this, Required};
    Query<With<AlliesDespawnRequest>> despawnRequests{*this};
};

class AllyDespawnSystem final : public System {
    void OnCreate() override { Require<AlliesDespawnRequest, Rules::AllyConfigRegistry>(); }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [ally, allyId] : ownAllies) {
            // Allies whose entry lacks this flag stay in the battle. The others go through the
            // Dead state of the life cycle and are not destroyed here.
            if (Singleton<Rules::AllyConfigRegistry>().Get(allyId).DespawnOnCompletion) {
                commands.Set(ally, LifeCycleState{LifeCycleType::Dead});
            }
        }
        for (const Entity request : requests) {
            commands.Add<DestroyTombstone>(request);
        }
    }

    Query<Entity, Core::AllyId, With<Self, Player>> ownAllies{*this};
    Query<AnyOf<AllySpawnRequest, AlliesDespawnRequest>> requests{*this};
};

} // namespace

void AddAllySpawnSystems(SystemRegistry& systems) {
    systems.Add<AllySpawnControlSystem>();
    // The control system queues its requests for the end of the simulation, so this system, which
    // runs at the start, first meets them in a later update.
    systems.Add<AllySpawnSystem>().First().After(Sync::BeginOfSimulation);
    systems.Add<AllyDespawnSystem>();
}

} // namespace Orvane::Battle
