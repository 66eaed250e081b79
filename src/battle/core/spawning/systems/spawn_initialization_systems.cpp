#include <limits>
#include <vector>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/systems/declarations.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/on_spawn_effect_created_tag.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/spawning/systems/declarations.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/systems/declarations.h"
#include "core/random/random_utils.h"
#include "platform/base/math/scalar.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

class SpawnAtRandomSpawnerSystem final : public System {
    void OnCreate() override {
        Require<NavMeshOffset>();
        // Kept between updates, so that a spawn in the middle of a fight allocates nothing.
        candidates.reserve(16);
        standing.reserve(64);
    }

    void OnUpdate() override {
        TakeInTheMember();
        if (requests.IsEmpty()) {
            return;
        }
        zones.CollectEntities(candidates);
        standing.clear();
        for (const auto [unit, place] : units) {
            bool arriving = false;
            for (const SpawnRequest& request : requests) {
                arriving = arriving || request.Entity == unit;
            }
            if (!arriving) {
                standing.push_back(place.Position);
            }
        }
        for (const SpawnRequest& request : requests) {
            const LocalTransform place = DrawClearPlace();
            standing.push_back(place.Position);
            Set(request.Entity, place);
        }
    }

    // A random place of a random zone that keeps clear of the units already standing, so that one who arrives, such
    // as a capital's visitor, does not stand in the player and lay its plate on the player's: of a few draws, the
    // first that is clear by `ClearDistance`, or else the one farthest from its nearest unit.
    LocalTransform DrawClearPlace() {
        LocalTransform best;
        float bestClearance = -1;
        for (int draw = 0; draw < Draws; ++draw) {
            const LocalTransform place = DrawPlaceIn(At(candidates, random.NextInt(CountOf(candidates))));
            float clearance = std::numeric_limits<float>::max();
            for (const Vector3& other : standing) {
                clearance =
                    Min(clearance, glm::length(Vector2(place.Position.x - other.x, place.Position.z - other.z)));
            }
            if (clearance >= ClearDistance) {
                return place;
            }
            if (clearance > bestClearance) {
                best = place;
                bestClearance = clearance;
            }
        }
        return best;
    }

    // As far towards a random point of the zone as one can walk from its centre.
    LocalTransform DrawPlaceIn(Entity zone) {
        const LocalTransform& center = Get<LocalTransform>(zone);
        const Vector3& size = Get<SpawnZone>(zone).Size;
        Vector3 point = center.Position;
        point.x += size.x * (random.NextFloat() - 0.5f);
        point.z += size.y * (random.NextFloat() - 0.5f);
        const Vector3 reached = NavigationUtils::GetPointOnRay(Navigation::MeshQuery(), center.Position, point,
                                                               Singleton<NavMeshOffset>().Value);
        return {SpawnUtils::PointOr(reached, center.Position), center.Rotation};
    }

    // The members of a party load one match at nearly the same moment, and their clocks may read alike to the
    // millisecond: each member's draws start from its own place in the sequence, so that they stand apart. In local
    // play there is no relay client, and the draws are the clock's alone.
    void TakeInTheMember() {
        const auto* client = FindSingleton<NetworkClientComponent>();
        if (memberTakenIn || !client || !client->Value) {
            return;
        }
        memberTakenIn = true;
        const auto member = static_cast<std::uint32_t>(client->Value->MemberId);
        for (std::uint32_t step = 0; step < member % MemberSpread; ++step) {
            random.NextFloat();
            random.NextFloat();
        }
    }

    static constexpr std::uint32_t MemberSpread = 61;

    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    bool memberTakenIn = false;
    Query<With<SpawnZone, Player, LocalTransform>> zones{*this, Required};
    Query<SpawnRequest, With<SpawnAtRandomSpawner>> requests{*this, Required};
    Query<Entity, LocalTransform, With<UnitTag>, Without<DeadTag, SpawnRequest>> units{*this};
    std::vector<Entity> candidates;
    std::vector<Vector3> standing;

    static constexpr int Draws = 16;
    static constexpr float ClearDistance = 2.5f; // metres on the ground, about the width of a unit's plate
};

class SetUnitRadiusSystem final : public System {
    static constexpr float PLAYER_RADIUS = 0.33f;

    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            const auto* unitId = Find<Core::UnitId>(request.Entity);
            Write<UnitRadius>(request.Entity).Radius =
                unitId ? Singleton<Rules::UnitConfigRegistry>().Get(*unitId).BattleParameters.Radius : PLAYER_RADIUS;
        }
    }

    Query<SpawnRequest> requests{*this};
};

// In local play there are no relay objects, and the ids are made up as if member 1 had created some.
class SetBattleObjectIdSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            const Entity unit = request.Entity;
            const auto* replica = Find<Replica>(unit);
            Set(unit, BattleObjectId{replica ? replica->NetworkObject.ObjectId
                                             : Relay::NetworkObjectId::CreateMemberObjectId(1, unit.Index, 0)});
        }
    }

    Query<SpawnRequest> requests{*this};
};

class SetUnitNameSystem final : public System {
    void OnUpdate() override {
        for (const SpawnRequest& request : requests) {
            const Entity unit = request.Entity;
            const Relay::NetworkObjectId id = Get<BattleObjectId>(unit).Value;
            SetName(unit, fmt::format("{0}:{1}, BattleId({2}-{3}-{4})", Has<Player>(unit) ? "Player" : "Unit",
                                      unit.Index, id.MemberId(), id.Id(), id.ConnectionId()));
        }
    }

    Query<SpawnRequest> requests{*this};
};

// A unit has one chance in each life to start with its chain.
class UnitOnSpawnEffectSystem final : public System {
    void OnCreate() override { Require<Rules::UnitConfigRegistry, Rules::EffectChainRegistry>(); }

    void OnUpdate() override {
        const auto& registry = Singleton<Rules::UnitConfigRegistry>();
        for (auto [unit, unitId, random] : units) {
            if (unitId.Value == 0) {
                continue;
            }
            const Rules::EffectChainChanceConfig& effect = registry.Get(unitId).OnSpawnEffect;
            if (effect.ChainId.Value == 0) {
                continue;
            }
            Commands(Sync::EndOfSimulation).SetEnabled<OnSpawnEffectCreatedTag>(unit, true);
            if (EffectUtils::ShouldCreateEffect(effect, random.Write())) {
                StartChain(unit, effect.ChainId, random->Value);
            }
        }
    }

    void StartChain(Entity unit, Core::EffectChainId chainId, XorshiftRandom random) const {
        const EffectSource source{.Entity = unit,
                                  .TeamId = Get<TeamParameters>(unit).TeamId,
                                  .WeaponType = WeaponInHand(*this, unit).WeaponType};
        EffectUtils::StartOwnChain(
            *this, chainId,
            {.Source = source, .Random = random, .Target = unit, .SourcePosition = Get<LocalTransform>(unit).Position});
    }

    Query<Entity, Core::UnitId, Writable<IndividualRandomData>,
          With<TeamParameters, LocalTransform, Rules::WeaponPresetIndex, WeaponParameters, Self, Replica>,
          Disabled<OnSpawnEffectCreatedTag>>
        units{*this};
};

// Only when the unit has just risen: the mark of a resurrection stays until the heal has arrived.
class OnSpawnEffectCreatedResetSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : risen) {
            SetEnabled<OnSpawnEffectCreatedTag>(unit, false);
        }
    }

    Query<With<Self, ResurrectedTag, OnSpawnEffectCreatedTag>, Changed<ResurrectedTag>> risen{*this, RunsOnChanges};
};

} // namespace

void AddSpawnInitializationSystems(SystemRegistry& systems) {
    using Group = Systems::SpawnSystemGroup;
    systems.Add<SpawnAtRandomSpawnerSystem>().In<Group>().First();
    systems.Add<SetUnitRadiusSystem>().In<Group>().Before<Systems::CreateUnitNavigationSystem>();
    systems.Add<SetBattleObjectIdSystem>()
        .In<Group>()
        .Last()
        .After<Systems::SendUnitSpawnSystem>()
        .After<Systems::SendPlayerSpawnSystem>();
    systems.Add<SetUnitNameSystem>().In<Group>().Last().After<SetBattleObjectIdSystem>();

    systems.Add<UnitOnSpawnEffectSystem>();
    systems.Add<OnSpawnEffectCreatedResetSystem>().Before<Systems::CompleteResurrectSystem>();
}

} // namespace Orvane::Battle
