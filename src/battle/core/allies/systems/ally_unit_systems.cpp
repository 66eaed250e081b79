/*
 * Gives a spawned ally its character and lets it heal itself later. InitAllyParametersSystem sets
 * the team and random seed, and rolls equipment, class, name and health for allies that are
 * simulated here. InitAllySystem adds the consumable settings and the blockers that the ally's
 * registry entry asks for. AllyConsumableSystem then looks for living allies with those settings
 * and starts the consumable's effect chain when their health is low, with a cooldown between two
 * uses.
 */
#include "battle/core/allies/ally_components.h"
#include "battle/core/allies/systems/registration.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/spawn_initializer.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/classes/active_class.h"
#include "rules/items/consumable_registry.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/units/ally_registry.h"

namespace Orvane::Battle {
namespace {

// The values of each slot are given by position as item, rank and rarity, so their order must
// match the members of the preset's slot type.
Rules::ArmorPreset ToArmorPreset(const Rules::ArmorSlots& slots) {
    return {
        .Helmet = {slots.Helmet, slots.HelmetRank, slots.HelmetRarity},
        .Boots = {slots.Boots, slots.BootsRank, slots.BootsRarity},
        .Pants = {slots.Pants, slots.PantsRank, slots.PantsRarity},
        .Body = {slots.Body, slots.BodyRank, slots.BodyRarity},
    };
}

class InitAllyParametersSystem final : public SpawnInitializer {
    void OnCreate() override { Require<Rules::ClassConfigRegistry, Rules::AllyConfigRegistry>(); }

    void OnUpdate() override {
        for (const auto [requestEntity, request, allyId] : requests) {
            const Entity ally = request.Entity;
            // The seed is set before RollCharacter, whose draws all come from Generator().
            SeedRandom(ally);
            Set(ally, TeamParameters{.TeamId = TeamParameters::PlayersPve, .IsAlly = true});
            // One that is rebuilt from a relay object is who its owner has made it.
            if (Has<Self>(ally) && !Has<Replica>(requestEntity)) {
                RollCharacter(ally, Singleton<Rules::AllyConfigRegistry>().Get(allyId));
            }
        }
    }

    // The draws follow one another from a single generator: preset, rank, level, name. Adding or
    // moving a draw changes all later results for the same seed.
    void RollCharacter(Entity ally, const Rules::AllyEntry& entry) {
        const Rules::StartPresetConfiguration& preset = Pick(entry.PresetVariants);
        Set(ally, preset.WeaponPreset);
        Set(ally, ToArmorPreset(preset.ArmorPreset));

        // The upper bound of NextInt is exclusive, hence the added 1: ranks from 2 to 4 are drawn
        // with NextInt(2, 5). The level below works the same way.
        const int rank = Generator().NextInt(entry.MinClassRank, entry.MaxClassRank + 1);
        const int level = Generator().NextInt(entry.MinClassLevel, entry.MaxClassLevel + 1);
        Set(ally, Rules::ActiveClass{.Id = entry.ClassId, .Rank = rank, .Level = level});
        Write<NameParameter>(ally).Value = Pick(entry.AINameParameters.Values);

        const Rules::ClassEntry& allyClass = Singleton<Rules::ClassConfigRegistry>().Get(entry.ClassId);
        // Base health of the class plus what the rank adds: 100 and 20 give 120. The level plays
        // no part in this sum.
        const float health =
            allyClass.BattleParameters.Health + Rules::ParametersUtilsJobs::CalculateAddedByClassRankValue(
                                                    allyClass, rank, MaxHealthParameter::ParameterType);
        // Current and maximum health get the same number, so that the ally enters the battle
        // unhurt.
        Set(ally, HealthParameter{health});
        StartAt<MaxHealthParameter>(ally, health);
    }

    template <class T>
    const T& Pick(const std::vector<T>& variants) {
        // The index runs from 0 to one below the count. An empty list has no valid index, so the
        // preset and name lists of an ally entry each need at least one value.
        return At(variants, Generator().NextInt(CountOf(variants)));
    }

    Query<Entity, SpawnRequest, Core::AllyId> requests{*this};
};

class InitAllySystem final : public System {
    void OnUpdate() override {
        for (const auto [request, allyId] : requests) {
            const Rules::AllyEntry& entry = Singleton<Rules::AllyConfigRegistry>().Get(allyId);
            // Without UseConsumable the ally gets no AllyConsumableSettings, and the query of
            // AllyConsumableSystem then passes it over.
            if (const auto& consumable = entry.AllyConsumableParameters; consumable.UseConsumable) {
                GroupCommands().Add(request.Entity,
                                    AllyConsumableSettings{consumable.ConsumableId, consumable.HealthThreshold});
            }
            if (!entry.Targetable) {
                // An ally that is not targetable gets both blockers under one source of their own,
                // which keeps them distinct from blockers set for other reasons.
                BlockerUtils::AddBlocker<TargetBlocker, DamageBlocker>(*this, request.Entity, BlockerSource::InitAlly);
            }
        }
    }

    Query<SpawnRequest, Core::AllyId> requests{*this};
};

// An ally never runs out of its consumable.
class AllyConsumableSystem final : public System {
    void OnCreate() override {
        Require<Rules::EffectChainRegistry, Rules::ConsumableRegistry, Rules::BattleConfigRegistry>();
    }

    void OnUpdate() override {
        for (const auto [ally, settings, health, maxHealth] : ready) {
            // The threshold is compared with a fraction: 30 of 120 is 0.25 and triggers a
            // threshold of 0.3, while 60 of 120 is 0.5 and does not. A value equal to the
            // threshold triggers too.
            if (health.Value / maxHealth.Value > settings.HealthThreshold) {
                continue;
            }
            // An id that the registry does not know is passed over, and since Drink is not
            // reached, no cooldown starts either.
            if (const auto* consumable = Singleton<Rules::ConsumableRegistry>().TryGet(settings.ConsumableId)) {
                Drink(ally, *consumable);
            }
        }
    }

    // The ally is both source and target of the chain, so the effects count as its own, with its
    // team, PvP mode and weapon in hand.
    void Drink(Entity ally, const Rules::ConsumableEntry& consumable) {
        const EffectSource source{
            .Entity = ally,
            .TeamId = Get<TeamParameters>(ally).TeamId,
            .PvPMode = Get<PvPMode>(ally).IsActive,
            .WeaponType = WeaponInHand(*this, ally).WeaponType,
        };
        EffectUtils::StartOwnChain(*this, consumable.EffectChainId,
                                   {.Source = source,
                                    .Random = Get<IndividualRandomData>(ally).Value,
                                    .Target = ally,
                                    .SourcePosition = Get<LocalTransform>(ally).Position});

        const float cooldown = Singleton<Rules::BattleConfigRegistry>().GetSingleton().GlobalConsumableCooldown;
        // Enabling the cooldown takes the ally out of the ready query, which is what keeps it from
        // drinking in every update while its health is low. At time 10 a cooldown of 5 is stored
        // as 10 and 15.
        SetAndEnable(ally, ConsumableCooldown{ElapsedTime(), ElapsedTime() + cooldown});
    }

    Query<Entity, AllyConsumableSettings, HealthParameter, MaxHealthParameter, With<Core::AllyId, Self>,
          Disabled<ConsumableCooldown>, Without<DeadTag>>
        ready{*this, Required};
};

} // namespace

void AddAllyUnitSystems(SystemRegistry& systems) {
    // The rolled class, equipment and health have to be in place before these three systems set up
    // the parameters of players, upper bounds and skills.
    systems.Add<InitAllyParametersSystem>()
        .Before<Systems::InitPlayerParametersSystem>()
        .Before<Systems::InitUpperBoundParameterSystem>()
        .Before<Systems::InitSkillParametersSystem>();
    systems.Add<InitAllySystem>().In<Systems::SpawnSystemGroup>();
    systems.Add<AllyConsumableSystem>();
}

} // namespace Orvane::Battle
