/*
 * Builds the AI of units and allies from their rules: the components that the decision systems
 * work on, the aggression, and the behaviours that the parameters call for. Units are found
 * through their spawn requests, allies by still lacking an AI. Both ways lead through the same
 * helpers, and the AIModule buffer added there is the mark that keeps a second pass from building
 * everything again. They differ in where weapon, chase distance and pack come from.
 */
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/ai_extended_distance.h"
#include "battle/core/ai/model/ai_behaviour_utils.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

using namespace AIBehaviourUtils;

// AIActionChooseSystem picks actions only for units that have AIModule, AICurrentAction and
// MaxAIAction, so these belong together.
void AddUnitComponents(Owner owner, const Rules::AIAttackParameters& attack) {
    auto& [entities, unit] = owner;
    entities.AddBuffer<AIModule>(unit);
    entities.Add<AICurrentAction>(unit);
    entities.Add<MaxAIAction>(unit);
    // Raised by AttackCounterSystem; the flee systems read it from the unit to tell how many
    // attacks have passed since the last flight.
    entities.Add<AttackCounter>(unit);
    entities.Add(unit, AttackSettings{attack.MinRandomGapTime, attack.MaxRandomGapTime});
}

// The entries of units and of allies name their AI parameters alike.
void AddFightingBehaviours(Owner owner, const auto& entry, const Rules::AIChaseParameters& chase,
                           const Rules::WeaponParameters& weapon) {
    TryCreateIdleBehaviour(owner);
    TryCreateAttackBehaviour(owner, entry.AIAttackParameters, weapon);
    // The chase comes from the caller and not from the entry, because that of a unit may have been
    // lengthened.
    TryCreateChaseBehaviour(owner, chase, weapon);
    TryCreateFleeBehaviour(owner, entry.AIFleeParameters, weapon);
}

void AddSkillAndCompanionBehaviours(Owner owner, const auto& entry) {
    // One call for each usage listed, so an empty list adds no skill behaviour.
    for (const Rules::AISkillParameter& usage : entry.AISkillParameters.SkillParameters) {
        TryCreateSkillBehaviour(owner, usage, owner.Entities.Singleton<Rules::SkillRegistry>().Get(usage.SkillId));
    }
    TryCreateFollowBehaviour(owner, entry.AIFollowParameters);
    TryCreateLootBehaviour(owner, entry.AILootingParameters);
}

// A unit gets its AI at its first spawn, and keeps it through its respawns.
class CreateUnitAISystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            const Entity unit = request.Entity;
            // A respawn brings a new request for a unit that already has its AIModule, and is
            // passed over here. Players are left out even when they carry AIEnable.
            if (Has<AIEnable>(unit) && !Has<AIModule>(unit) && !Has<Player>(unit)) {
                // The pack is read from the request and not from the unit; a request without one
                // gives the default id.
                const auto* packId = Find<Core::UnitPackId>(entity);
                Create(unit, packId ? *packId : Core::UnitPackId());
            }
        }
    }

    void Create(Entity unit, Core::UnitPackId packId) {
        const Rules::UnitEntry& entry = Singleton<Rules::UnitConfigRegistry>().Get(Get<Core::UnitId>(unit));
        // A copy, so that the extension lengthens the chase of this unit and not the entry shared
        // through the registry. A distance of 20 with an extension of 15 becomes 35, and both the
        // evade distance and the chase behaviour are made from that sum.
        Rules::AIChaseParameters chase = entry.AIChaseParameters;
        if (const auto* extension = FindSingleton<AIExtendedDistance>()) {
            chase.MaxChaseDistance += extension->ChaseDistance;
        }

        const Owner owner{*this, unit};
        AddUnitComponents(owner, entry.AIAttackParameters);
        CreateAggression(owner, GetEvadeDistance(chase, entry.AIPerceptionParameters), entry.AIPerceptionParameters,
                         packId);
        AddFightingBehaviours(owner, entry, chase, entry.WeaponParameters);
        const auto& roamings = Singleton<Rules::UnitAIRoamingParametersRegistry>();
        // Roaming is optional: without a configuration under the unit's id there is none. Its
        // centre is taken from the respawn parameters, not from where the unit stands now.
        if (const auto* roaming = roamings.TryGet(Get<Core::UnitAIRoamingConfigId>(unit))) {
            TryCreateRoamingBehaviour(owner, *roaming, Get<RespawnParameters>(unit).Position);
        }
        AddSkillAndCompanionBehaviours(owner, entry);
    }

    Query<Entity, SpawnRequest, With<Self>> requests{*this, Required};
};

// Needs no spawn request: an ally matches until AddUnitComponents gives it an AIModule, and not
// after that.
class CreateAllyAISystem final : public System {
    void OnUpdate() override {
        for (const auto [ally, allyId] : allies) {
            const Rules::AllyEntry& entry = Singleton<Rules::AllyConfigRegistry>().Get(allyId);
            // An ally's entry is not asked for a weapon. Its parameters follow from the first slot
            // of its preset, by rank and rarity.
            const Rules::WeaponSlot& slot = Get<Rules::WeaponPreset>(ally).Weapon1;
            const Rules::WeaponParameters weapon =
                Singleton<Rules::WeaponRegistry>().Get(slot.Id).GetByRankAndRarity(slot.Rank, slot.Rarity);

            const Owner owner{*this, ally};
            AddUnitComponents(owner, entry.AIAttackParameters);
            // Allies take the chase distance as the entry has it, without the extension that units
            // get. They belong to no pack of their own, hence the default id, but bring parameters
            // for assisting.
            CreateAggression(owner, GetEvadeDistance(entry.AIChaseParameters, entry.AIPerceptionParameters),
                             entry.AIPerceptionParameters, Core::UnitPackId(), entry.AIAssistParameters);
            AddFightingBehaviours(owner, entry, entry.AIChaseParameters, weapon);
            AddSkillAndCompanionBehaviours(owner, entry);
            TryCreateHubRoamingBehaviour(owner, entry.AIHubRoamingParameters);
        }
    }

    Query<Entity, Core::AllyId, With<Self>, Present<AIEnable>, Absent<AIModule>> allies{*this, Required};
};

} // namespace

// Units wait for the spawn group, whose requests they go by. Allies come at the end of the
// initialization group.
void AddAICreationSystems(SystemRegistry& systems) {
    systems.Add<CreateUnitAISystem>().In<InitializationGroup>().After<Systems::SpawnSystemGroup>();
    systems.Add<CreateAllyAISystem>().In<InitializationGroup>().Last();
}

} // namespace Orvane::Battle
