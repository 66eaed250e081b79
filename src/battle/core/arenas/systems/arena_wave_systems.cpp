/*
 * Turns the next wave of an active arena into units. ArenaSpawnWaveSystem picks a variant and
 * issues one ArenaSpawnUnitRequest for each unit, with the time at which it is due;
 * ArenaSpawnUnitSystem waits for that time, spawns the unit and destroys the request. Units of a
 * wave that is not instant are blocked by ArenaInitDelayedUnitSystem until
 * ArenaFinishDelayedUnitSystem releases them, and ArenaAggroUnitsOnPlayer then keeps provoked
 * units supplied with an enemy. ArenaInfo links this to the progress systems: WavesSpawned is
 * raised here, and the next wave waits until WavesCompleted has caught up.
 */
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/ai_extended_distance.h"
#include "battle/core/arenas/arena_utils.h"
#include "battle/core/arenas/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/systems/declarations.h"
#include "core/random/random_utils.h"
#include "rules/battle/arena_registry.h"
#include "rules/battle/maze_battle_registry.h"
#include "rules/units/unit_config_registry.h"

// The units of a wave, from the choice of its variant until they attack.
namespace Orvane::Battle {
namespace {

using Rules::ArenaRegistry, Rules::MazeBattleEntry, Rules::MazeBattleRegistry, Rules::UnitSpawnerConfig;

// Starts at most one wave at a time in each arena, and only after the pause that the progress
// system set when the previous wave was cleared.
class ArenaSpawnWaveSystem final : public System {
    using SpawnedWavesStorage = OrderedSet<int>;

    void OnCreate() override { Require<IsCalculatingAllowed, MazeFloor>(); }

    void OnUpdate() override {
        for (auto [arena, state, delay, info] : arenas) {
            const bool isWaveRunning = info->WavesSpawned > info->WavesCompleted;
            if (state.IsActive && ElapsedTime() >= delay.EndDelayTime && !isWaveRunning) {
                StartWave(arena, info.Write());
            }
        }
    }

    void StartWave(Entity arena, ArenaInfo& info) {
        // The used variants belong to the system and not to the arena, so the first wave of an
        // arena has to forget those of the arena before it.
        if (info.WavesSpawned == 0) {
            usedVariants.Clear();
        }
        const int variant = ArenaUtils::GetNextWaveIndex(Get<Rules::ArenaWaveConfig>(arena).Span(), usedVariants,
                                                         info.WavesSpawned, info.WavesTotalCount, random);
        usedVariants.Add(variant);

        const Rules::ArenaEntry& settings = Singleton<ArenaRegistry>().GetSingleton();
        const bool isInstant = info.WavesSpawned == 0 && info.FirstWaveSpawnInstant;
        // Time from now until the next spawner is due. With drawn gaps of 0.5 and 0.8, three
        // spawners come at +0, +0.5 and +1.3; in an instant wave all come at +0. The extras of a
        // spawner share its time.
        float gap = 0;
        info.UnitsSpawned = 0;
        for (const auto& [waveIndex, spawner] : Get<Rules::ArenaUnitSpawnerConfig>(arena)) {
            if (std::cmp_equal(waveIndex, variant)) {
                // Counts units when they are requested, extras included, because CountKills
                // compares deaths with the size of the whole wave.
                info.UnitsSpawned += RequestUnits({spawner, isInstant, ElapsedTime() + gap, info.ArenaIndex});
                gap += isInstant ? 0 : random.NextFloat(settings.MinUnitSpawnDelayTime, settings.MaxUnitSpawnDelayTime);
            }
        }
        info.UnitsKilled = 0;
        // Raised last: until here WavesSpawned is the zero-based number of the wave being started,
        // which the choice of the variant and the test for an instant first wave rely on.
        ++info.WavesSpawned;
    }

    // The spawner's own unit and its extras; returns how many that makes.
    int RequestUnits(ArenaSpawnUnitRequest request) {
        // The request is a copy, so marking the extras in the loop does not reach the caller. Unit
        // 0 is the spawner's own and stays unmarked.
        const int count = 1 + DrawExtraCount(request.UnitSpawnerConfig.UnitId);
        for (int unit = 0; unit < count; ++unit) {
            request.IsAdditionalUnit = unit > 0;
            ArenaUtils::CreateArenaUnitSpawnRequest(Commands(Sync::BeginOfInitialization), request);
        }
        return count;
    }

    // The fraction of the multiplier is the chance of one more. An elite comes alone.
    int DrawExtraCount(Core::UnitId unitId) {
        const float multiplier = IsElite(unitId) ? 0 : FloorMultiplier();
        const float drawn = random.NextFloat();
        // Converting an infinite or NaN multiplier to an integer would have no defined result, so
        // it counts as no extras.
        if (!std::isfinite(multiplier)) {
            return 0;
        }
        const int whole = TruncateToInt(multiplier);
        // A multiplier of 1.3 has the whole part 1: a draw of 0.2 gives 2 extras and a draw of 0.7
        // gives 1, so the spawner yields 3 or 2 units in all.
        return Max(0, drawn <= multiplier - static_cast<float>(whole) ? whole + 1 : whole);
    }

    float FloorMultiplier() const {
        const MazeBattleEntry& maze = Singleton<MazeBattleRegistry>().GetSingleton();
        const float byFloor =
            maze.UnitSpawnMultiplier.GetByRank(static_cast<std::uint16_t>(Singleton<MazeFloor>().FloorIndex));
        // Written so that a NaN from the curve fails the comparison and yields the maximum.
        return byFloor < maze.MaxUnitSpawnMultiplier ? byFloor : maze.MaxUnitSpawnMultiplier;
    }

    // A unit that is not configured fails once, when it is spawned, instead of here in every frame.
    bool IsElite(Core::UnitId unitId) const {
        // Either lookup may come back empty, and the unit then counts as not elite.
        const auto* unit = Singleton<Rules::UnitConfigRegistry>().TryGet(unitId);
        const auto* type = unit ? Singleton<Rules::UnitTypeRegistry>().TryGet(unit->Type) : nullptr;
        return type && type->IsElite;
    }

    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    SpawnedWavesStorage usedVariants;
    Query<Entity, ArenaState, ArenaWaveSpawnDelay, Writable<ArenaInfo>, Without<Completed>> arenas{*this};
};

// Requests that are not yet due stay as entities and are looked at again in every update.
class ArenaSpawnUnitSystem final : public System {
    void OnCreate() override { Require<UnitBlueprints, IsCalculatingAllowed, NavMeshOffset>(); }

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
        // Created through the buffer on the first update that finds it absent, after which the
        // existing one is kept.
        if (!HasSingleton<AIExtendedDistance>()) {
            commands.CreateEntityWith(AIExtendedDistance{ArenaUtils::AIExtendedChaseDistance});
        }
        for (const auto [entity, request] : requests) {
            if (request.UnitSpawnTime <= ElapsedTime()) {
                Spawn(commands, request);
                // Recorded in the same buffer as the spawn, so the request disappears together
                // with the unit's appearance and cannot be served twice.
                commands.DestroyEntity(entity);
            }
        }
    }

    void Spawn(CommandBuffer& commands, const ArenaSpawnUnitRequest& request) {
        const MazeBattleEntry& maze = Singleton<MazeBattleRegistry>().GetSingleton();
        // Only extras are moved; the spawner's own unit stands exactly where the configuration
        // puts it.
        const UnitSpawnerConfig spawner =
            request.IsAdditionalUnit ? Scatter(request.UnitSpawnerConfig, maze) : request.UnitSpawnerConfig;
        const Entity unit = SpawnUtils::SpawnUnit(
            commands, Singleton<UnitBlueprints>().SelfUnit, SpawnUtils::SelfSpawnUnitRequestComponents(),
            SpawnUtils::SpawnParameters(spawner, AdditionalLevel(maze)),
            request.InstantSpawn ? SpawnType::Default : SpawnType::MazeDelayedSpawn);
        ArenaUtils::AddArenaComponentsToUnit(commands, unit, request.InstantSpawn);
    }

    UnitSpawnerConfig Scatter(UnitSpawnerConfig spawner, const MazeBattleEntry& maze) {
        // A radius of 0 means that the spawner sets none, and the offsets of the maze bound the
        // distance. Any other radius serves as both limits.
        const float minRadius = spawner.Radius == 0 ? maze.MinSpawnPositionOffset : spawner.Radius;
        const float maxRadius = spawner.Radius == 0 ? maze.MaxSpawnPositionOffset : spawner.Radius;
        const Vector3 drawn = NavigationUtils::RandomPointInCircle(Navigation::MeshQuery(), spawner.Position, minRadius,
                                                                   maxRadius, Singleton<NavMeshOffset>().Value, random);
        // The spawner's own position is the fallback for the drawn point.
        spawner.Position = SpawnUtils::PointOr(drawn, spawner.Position);
        // Turns the unit by up to the maximum either way: a draw of 0.75 adds half of
        // MaxSpawnEulerYDelta, and one of 0.25 subtracts half.
        spawner.EulerY += maze.MaxSpawnEulerYDelta * (2 * random.NextFloat() - 1);
        return spawner;
    }

    // The last level serves all the arenas after it.
    std::uint16_t AdditionalLevel(const MazeBattleEntry& maze) const {
        const auto& levels = maze.ArenaAdditionalLevel;
        const int completed = Get<CompletedArenasCount>(floors.SingleEntity()).Value;
        // With levels {0, 2, 5}, one completed arena gives 2 and seven give 5. An empty list adds
        // no level.
        return levels.empty() ? 0 : At(levels, Min(completed, CountOf(levels) - 1));
    }

    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    Query<With<MazeFloor, CompletedArenasCount>> floors{*this, Required};
    Query<Entity, ArenaSpawnUnitRequest> requests{*this, Required};
};

// This and the next run on every member, since a unit's spawn type travels with it.
class ArenaInitDelayedUnitSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            // Units spawned with any other type, those of an instant wave among them, get no delay
            // and no blockers here.
            if (request.Type == SpawnType::MazeDelayedSpawn) {
                const Rules::ArenaEntry& settings = Singleton<ArenaRegistry>().GetSingleton();
                // Both delays are added up, so the unit remains blocked through the wait before
                // the effect as well: 0.5 and 1.5 at time 10 release it at 12.
                const float protection = settings.ActivateUnitsDelayTime + settings.StartSpawnEffectDelayTime;
                ArenaUtils::StartArenaDelayedUnitSpawn(GroupCommands(), request.Entity, ElapsedTime() + protection);
            }
        }
    }

    Query<SpawnRequest, With<Core::UnitId>> requests{*this};
};

// Ends what ArenaInitDelayedUnitSystem began, on the same clock, by disabling the delay and
// clearing the blockers.
class ArenaFinishDelayedUnitSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, delay] : appearing) {
            if (delay.EndDelayTime <= ElapsedTime()) {
                ArenaUtils::FinishArenaDelayedUnitSpawn(Commands(Sync::BeginOfInitialization), unit);
            }
        }
    }

    Query<Entity, ArenaUnitActivationDelay> appearing{*this, Required};
};

// Once an arena unit has had an enemy, it is never without one while a player stands.
class ArenaAggroUnitsOnPlayer final : public System {
    static constexpr float InitialAggroPoints = 100;

    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [unit, aggression, transform] : units) {
            const auto* enemies = Find<AggressionBufferElement>(aggression.Entity);
            if (!enemies) {
                return;
            }
            const bool isProvoked = IsEnabled<ArenaUnitPermanentAggro>(unit);
            // An instant unit starts unprovoked, and its first enemy switches the permanent aggro
            // on. From then on an empty list falls into the other branch, which a delayed unit can
            // reach at once because it starts provoked.
            if (!enemies->IsEmpty() && !isProvoked) {
                SetEnabled<ArenaUnitPermanentAggro>(unit, true);
            } else if (enemies->IsEmpty() && isProvoked) {
                // The list lives on the entity that the unit's AIAggressionReference names, not on
                // the unit itself.
                Write<AggressionBufferElement>(aggression.Entity)
                    .Add({NearestPlayer(transform.Position), InitialAggroPoints});
            }
        }
    }

    // Compares squared distances, which order the same way without a root. The first player is
    // taken whatever its distance, a tie keeps the earlier one, and the result is null if the
    // query yields nobody.
    Entity NearestPlayer(const Vector3& position) const {
        Entity nearest;
        float nearestSq = 0;
        for (const auto [player, transform] : players) {
            if (const float distanceSq = DistanceSq(position, transform.Position);
                nearest.IsNull() || distanceSq < nearestSq) {
                nearest = player;
                nearestSq = distanceSq;
            }
        }
        return nearest;
    }

    // Present, because units whose permanent aggro is still disabled must be visited too, or they
    // could not be provoked.
    Query<Entity, AIAggressionReference, LocalTransform, With<ArenaUnitTag>, Present<ArenaUnitPermanentAggro>> units{
        *this, Required};
    // Players who are dead, knocked down or shielded by a target blocker are no candidates.
    Query<Entity, LocalTransform, With<Player>, Disabled<TargetBlocker>, Without<DeadTag, KnockdownTag>> players{
        *this, Required};
};

} // namespace

void AddArenaWaveSystems(SystemRegistry& systems) {
    systems.Add<ArenaSpawnWaveSystem>().In<InitializationGroup>();
    // The order concerns the two updates only: new requests pass through the BeginOfInitialization
    // buffer and are not visible to this system straight away.
    systems.Add<ArenaSpawnUnitSystem>().In<InitializationGroup>().After<ArenaSpawnWaveSystem>();
    systems.Add<ArenaInitDelayedUnitSystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<ArenaFinishDelayedUnitSystem>();
    systems.Add<ArenaAggroUnitsOnPlayer>();
}

} // namespace Orvane::Battle
