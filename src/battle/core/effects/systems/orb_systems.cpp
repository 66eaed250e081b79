/*
 * Arms units with health thresholds, starts chains as those are reached, and grants collectors the
 * chains of their weapon modifiers. A unit is armed once, which UnitEffectDropInitedTag records;
 * falling health then uses up its UnitEffectDropParameters, and a resurrection clears them and
 * disables the tag so that the unit is armed anew. Drop counts and chances are drawn from the
 * unit's own IndividualRandomData. The collecting side shares no state with this: it is driven by
 * effects that carry OrbCollectedEffectTag.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/effects/systems/unit_chain_start.h"
#include "battle/core/effects/unit_effect_drop.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/unit_effect_drop_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/items/item_modifier_registries.h"

// Units drop chains, such as orbs, as they lose health; a player who collects an orb gets what their weapons grant.
namespace Orvane::Battle {
namespace {

// ResurrectedTag stays for some frames, in each of which the unit is armed anew: the drops must not pile up.
class DeinitUnitEffectDropOnResurrectSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, drops] : resurrected) {
            drops.Write().Clear();
            // Disabling the tag puts the unit back into the query of InitUnitEffectDropSystem;
            // clearing alone would leave it without drops.
            SetEnabled<UnitEffectDropInitedTag>(unit, false);
        }
    }

    Query<Entity, Writable<UnitEffectDropParameters>, With<ResurrectedTag, UnitEffectDropInitedTag>> resurrected{
        *this, Required};
};

class InitUnitEffectDropSystem final : public System {
    void OnCreate() override { Require<Rules::UnitEffectDropRegistry>(); }

    void OnUpdate() override {
        for (auto [unit, type, armed, random] : unarmed) {
            for (const Rules::DropParameters& drop :
                 Singleton<Rules::UnitEffectDropRegistry>().GetOrDefault(type).EffectDrops) {
                // The count is fixed at arming, not when the drop happens. Max keeps the range
                // from being reversed: a MinCount of 2 with a MaxCount of 0 asks for 2 to 2.
                const int count = random.Write().GetNext(drop.MinCount, Max(drop.MinCount, drop.MaxCount));
                armed.Write().Add({drop.HealthPercent, drop.EffectChain.Chance, count, drop.EffectChain.ChainId});
            }
            // Set even if the type has no drops, so that such a unit is not looked up again in
            // every update.
            SetEnabled<UnitEffectDropInitedTag>(unit, true);
        }
    }

    Query<Entity, Core::UnitTypeId, Writable<UnitEffectDropParameters>, Writable<IndividualRandomData>, With<Self>,
          Disabled<UnitEffectDropInitedTag>>
        unarmed{*this};
};

// A threshold is used up when health first reaches it, whether or not its roll succeeds.
class SpawnUnitEffectDropSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, armed, health, maxHealth] : hurt) {
            const float share = health.Value / maxHealth.Value;
            // With health 30 of 100 the share is 0.3: a threshold of 0.5 is rolled and removed,
            // one of 0.2 stays. A single large hit can reach several thresholds, and each gets its
            // own roll.
            armed.Write().RemoveAll([&](const UnitEffectDropParameters& drop) {
                if (drop.HealthThreshold < share) {
                    return false;
                }
                Roll(unit, drop);
                return true;
            });
        }
    }

    // One roll decides for the whole Count: either all of its chains start or none does.
    void Roll(Entity unit, const UnitEffectDropParameters& drop) {
        XorshiftRandom& random = Write<IndividualRandomData>(unit).Value;
        if (drop.Chance < random.NextFloat()) {
            return;
        }
        EffectChainStart start = ChainStartOf(*this, unit);
        start.Source.WeaponType = WeaponInHand(*this, unit).WeaponType;
        start.Target = {};
        for (int dropped = 0; dropped < drop.Count; ++dropped) {
            // The chain takes the generator's present state, and the step after it gives the next
            // chain another one, so the drops of one threshold do not all make the same random
            // choices.
            start.Random = random;
            EffectUtils::StartOwnChain(*this, drop.ChainId, start);
            random.Step();
        }
    }

    Query<Entity, Writable<UnitEffectDropParameters>, HealthParameter, MaxHealthParameter, Changed<HealthParameter>,
          With<Self>>
        hurt{*this};
};

// Starts the chain of each orb modifier on the collector's weapons, once.
class OrbCollectedEffectSystem final : public EffectApplySystem {
public:
    OrbCollectedEffectSystem() : EffectApplySystem(TagOf<OrbCollectedEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const Entity player = effect.Target.Entity;
        const auto* weapons = Find<Rules::WeaponPreset>(player);
        if (!weapons || !Has<Player>(player) || !Has<Self>(player)) {
            return;
        }
        for (const Rules::WeaponSlot* weapon : {&weapons->Weapon1, &weapons->Weapon2}) {
            for (int slot = 0; slot < State::MaxModifiers; ++slot) {
                Grant(player, weapon->Modifiers[slot]);
            }
        }
        // Later ticks of the same effect must not grant again, so the tag goes once both weapons
        // have been handled.
        GroupCommands().Remove<OrbCollectedEffectTag>(effect.Entity);
    }

    // An empty slot, a modifier without an orb entry and an unregistered chain are passed over.
    // NormalizedValue picks the multiplier between the two bounds: 0.5 between 1 and 3 gives 2.
    // The same modifier in two slots starts its chain twice.
    void Grant(Entity player, const State::Modifier& modifier) {
        if (modifier.Id == Core::ItemModifierId()) {
            return;
        }
        const auto* orb = Singleton<Rules::ItemModifierOrbEffectRegistry>().TryGet(modifier.Id);
        if (orb && Singleton<Rules::EffectChainRegistry>().ContainsKey(orb->EffectChainId)) {
            EffectChainStart start = ChainStartOf(*this, player);
            start.Source.DamageMultiplier = Lerp(orb->MinValue, orb->MaxValue, modifier.NormalizedValue);
            EffectUtils::StartOwnChain(*this, orb->EffectChainId, start);
        }
    }
};

} // namespace

void AddOrbSystems(SystemRegistry& systems) {
    // Before the arming, so that the health a unit is born with does not count as a change.
    systems.Add<SpawnUnitEffectDropSystem>().Before<InitUnitEffectDropSystem>();
    systems.Add<DeinitUnitEffectDropOnResurrectSystem>()
        .After<Systems::LifeCycleTagSystem>()
        .Before<Systems::CompleteResurrectSystem>();
    // After the clearing, which would otherwise wipe drops that had just been armed.
    systems.Add<InitUnitEffectDropSystem>().After<DeinitUnitEffectDropOnResurrectSystem>();
    systems.Add<OrbCollectedEffectSystem>();
    systems.Add<EffectUndoSystem>(TagOf<OrbCollectedEffectTag>).Named("OrbCollectedEffectDispelSystem");
}

} // namespace Orvane::Battle
