/*
 * Keeps passive talent chains in step with each player's class and weapons, and starts the chain
 * of a paid resurrection. The talent part compares the talents that should run with the
 * TalentEffect buffer left by the previous pass, expires what no longer fits and starts what is
 * lacking. Its changes are recorded in the EndOfInitialization commands. The resurrection part
 * keeps no state and reads the requests before ApplyResurrectRequestSystem runs. Both take their
 * start data from ChainStartOf and then override some of it.
 */
#include <algorithm>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/effects/systems/unit_chain_start.h"
#include "battle/core/effects/talent_effect.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_talent_config_registry.h"

// The chains that players get without casting anything.
namespace Orvane::Battle {
namespace {

// Keeps a passive chain running for each talent that fits one of the player's weapons. Every member does so for every
// player, which is why these chains are not shared.
class ClassTalentEffectSystem final : public System {
    // RequiredWeapon is the talent's whole mask, not the type of the weapon that matched it;
    // StartChain passes it on as the chain's weapon type.
    struct Passive {
        Core::ClassTalentId Talent;
        Core::EffectChainId Chain;
        Rules::WeaponType RequiredWeapon;
    };

    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        for (const auto [player, activeClass, weapons, previous] : players) {
            const std::vector<Passive> passives = PassivesOf(activeClass.Id, weapons);
            // The buffer is replaced as a whole, so an entry that is not added again is forgotten.
            // With A and B running and B and C wanted, A expires, B is carried over with its
            // chain, and C is started.
            Buffer<TalentEffect>& running = commands.SetBuffer<TalentEffect>(player);
            for (const TalentEffect& talent : previous) {
                // A chain that is gone is dropped from the list; if its talent still fits, the
                // second loop starts it anew.
                if (!Exists(talent.PreviousEffectChain)) {
                    continue;
                }
                if (std::ranges::count(passives, talent.PreviousTalentId, &Passive::Talent) > 0) {
                    running.Add(talent);
                } else {
                    // With its life time used up, the chain ends in its own update instead of
                    // being destroyed here.
                    commands.Set(talent.PreviousEffectChain, EffectLifeTime{});
                }
            }
            for (const Passive& passive : passives) {
                // The entries added by this loop count too, so a talent that is listed twice still
                // gets one chain.
                if (std::ranges::count(running.Span(), passive.Talent, &TalentEffect::PreviousTalentId) == 0) {
                    running.Add({passive.Talent, StartChain(commands, player, passive)});
                }
            }
        }
    }

    // None for a player who has no class yet.
    std::vector<Passive> PassivesOf(Core::ClassId classId, const Rules::WeaponPreset& weapons) const {
        const Rules::ClassEntry& classEntry = Singleton<Rules::ClassConfigRegistry>().GetOrDefault(classId);
        std::vector<Passive> passives;
        for (const Core::ClassTalentId id : classEntry.TalentIds) {
            const Rules::ClassTalentEntry* talent = Singleton<Rules::ClassTalentConfigRegistry>().TryGet(id);
            if (!talent || talent->PassiveEffect == Core::EffectChainId()) {
                continue;
            }
            const Rules::WeaponType required = Rules::GetRequiredWeaponMask(*talent, classEntry);
            // Either weapon is enough, and a talent that fits both is still added once.
            if (IsTypeMatches(weapons.Weapon1.Id, required) || IsTypeMatches(weapons.Weapon2.Id, required)) {
                passives.push_back({id, talent->PassiveEffect, required});
            }
        }
        return passives;
    }

    // A weapon id that the registry does not know matches no mask.
    bool IsTypeMatches(Core::WeaponId id, Rules::WeaponType mask) const {
        const Rules::WeaponEntry* weapon = Singleton<Rules::WeaponRegistry>().TryGet(id);
        return weapon && Rules::SharesKind(weapon->Type, mask);
    }

    Entity StartChain(CommandBuffer& commands, Entity player, const Passive& passive) const {
        EffectChainStart start = ChainStartOf(*this, player);
        start.Source.PvPMode = false;
        start.Source.WeaponType = passive.RequiredWeapon;
        return EffectUtils::CreateEffectChain(commands, EffectUtils::EffectChainComponents(), passive.Chain,
                                              Singleton<Rules::EffectChainRegistry>().Get(passive.Chain), start);
    }

    // A change of class or weapons takes effect here only while the player has
    // UpdateUnitBaseParametersRequestTag. A player with DestroyTombstone is left out, so no new
    // chains start for them.
    Query<Entity, Rules::ActiveClass, Rules::WeaponPreset, TalentEffect, With<UpdateUnitBaseParametersRequestTag>,
          Without<DestroyTombstone>>
        players{*this, Required};
};

// Starts the chain that comes with a paid resurrection.
class ResurrectRequestEffectSystem final : public System {
    void OnUpdate() override {
        for (const auto [request, transform, random] : requests) {
            // A request without a registered chain, or whose target is not a unit, only goes
            // without the chain; the request itself is left untouched.
            const bool hasChain = request.ResurrectEffect != Core::EffectChainId() &&
                                  Singleton<Rules::EffectChainRegistry>().ContainsKey(request.ResurrectEffect);
            if (!hasChain || !Has<UnitTag>(request.Target)) {
                continue;
            }
            // The chain starts on behalf of the unit being resurrected and with its weapon, but
            // from the position and random state of the player who holds the request.
            EffectChainStart start = ChainStartOf(*this, request.Target);
            start.Source.WeaponType = WeaponInHand(*this, request.Target).WeaponType;
            start.Random = random.Value;
            start.SourcePosition = transform.Position;
            EffectUtils::StartOwnChain(*this, request.ResurrectEffect, start);
        }
    }

    Query<ResurrectRequest, LocalTransform, IndividualRandomData, With<Self, Player>> requests{*this, Required};
};

} // namespace

void AddPlayerChainSystems(SystemRegistry& systems) {
    // Last in the group, yet ahead of the sync point, so that the chains and buffers recorded in
    // an update are played back at the end of the same initialization.
    systems.Add<ClassTalentEffectSystem>().In<InitializationGroup>().Last().Before(Sync::EndOfInitialization);
    systems.Add<ResurrectRequestEffectSystem>().Before<Systems::ApplyResurrectRequestSystem>();
}

} // namespace Orvane::Battle
