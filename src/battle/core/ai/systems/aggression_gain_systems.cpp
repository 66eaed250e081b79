#include <algorithm>
#include <vector>

#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/modifiers/location_effect_source.h"

// What changes a unit's points against an enemy. These run in every frame, for a hit exists for only one.
namespace Orvane::Battle {
namespace {

float AmountOf(const DamageRequest& hit) {
    return hit.DamageRaw + hit.DamagePure;
}

class AggressionSource : public System {
public:
    using DefaultGroup = Systems::AISystemGroup;

protected:
    bool IsDown(Entity unit) const { return Has<DeadTag>(unit) || Has<KnockdownTag>(unit); }

    // The request carries a tombstone, so it must appear after the next frame's destruction pass to be seen at all.
    void CallPack(Entity aggression, const AggressionBufferElement& enemy) {
        if (const Core::UnitPackId packId = Get<Core::UnitPackId>(aggression); packId != Core::UnitPackId()) {
            UnitPackAggroUtils::CreateUnitPackAggroRequest(Commands(Sync::BeginOfSimulation), request, packId, enemy);
        }
    }

private:
    Ecs::Archetype request = UnitPackAggroUtils::CreateUnitPackAggroRequestArchetype();
};

class AIAggressionOnAttackSystem final : public AggressionSource {
    void OnUpdate() override {
        for (const DamageRequest& hit : hits) {
            const auto* aggression = Find<AIAggressionReference>(hit.Target);
            if (!aggression || !CanBeBlamed(hit.Source)) {
                continue;
            }
            Buffer<AggressionBufferElement>& enemies = Write<AggressionBufferElement>(aggression->Entity);
            if (enemies.IsEmpty()) {
                CallPack(aggression->Entity, {.Entity = hit.Source, .Points = AmountOf(hit)});
            }
            AggroUtils::AddPoints(enemies, hit.Source, AmountOf(hit));
        }
    }

    bool CanBeBlamed(Entity source) const {
        return Exists(source) && !IsDown(source) && !Has<LocationEffectSource>(source) &&
               !IsEnabled<TargetBlocker>(source);
    }

    Query<DamageRequest> hits{*this, Required};
};

// A sight is worth less to a unit that already has enemies.
//
// Once a unit has been looked at, every sight of it is among its enemies. Sights change in the rare updates and enemies
// with hits, so in most frames most units are as they were when last looked at, and are passed over.
class AIAggressionOnSeenSystem final : public AggressionSource {
    void OnUpdate() override {
        for (const auto [aggression] : units) {
            if (IsAsLookedAt(aggression)) {
                continue;
            }
            LookAt(aggression);
            const Buffer<AggressionBufferElement>& enemies = Get<AggressionBufferElement>(aggression);
            const bool wasCalm = enemies.IsEmpty();
            for (const auto [target, worth] : Get<VisibleTargetBufferElement>(aggression).Span()) {
                if (AggroUtils::FindIndex(enemies, target) >= 0) {
                    continue;
                }
                const float points = wasCalm ? worth : worth / static_cast<float>(enemies.Count() + 1);
                const AggressionBufferElement enemy{target, points, true};
                Write<AggressionBufferElement>(aggression).Add(enemy);
                if (wasCalm) {
                    CallPack(aggression, enemy);
                }
            }
        }
    }

    bool IsAsLookedAt(Entity aggression) const {
        const auto index = static_cast<std::size_t>(aggression.Index);
        return index < lookedAt.size() && lookedAt[index].Aggression == aggression &&
               !Ecs::IsNewer(VersionOf<VisibleTargetBufferElement>(aggression), lookedAt[index].Version) &&
               !Ecs::IsNewer(VersionOf<AggressionBufferElement>(aggression), lookedAt[index].Version);
    }

    // Its own additions are stamped with this version too, and so count as looked at.
    void LookAt(Entity aggression) {
        const auto index = static_cast<std::size_t>(aggression.Index);
        if (index >= lookedAt.size()) {
            lookedAt.resize(index + 1);
        }
        lookedAt[index] = {aggression, CurrentVersion()};
    }

    struct LookedAt {
        Entity Aggression;
        Ecs::ChangeVersion Version = 0;
    };

    Query<AIAggressionReference, With<AIEnable>, Without<DeadTag, KnockdownTag>> units{*this};
    // By the index of the aggression entity.
    std::vector<LookedAt> lookedAt;
};

// Whomever a player hurts becomes an enemy of the allies that assist.
class AIAggressionAllyAssistSystem final : public AggressionSource {
    void OnUpdate() override {
        for (const DamageRequest& hit : hits) {
            if (!Has<Player>(hit.Source) || Has<Core::AllyId>(hit.Source) || IsDown(hit.Target)) {
                continue;
            }
            for (const auto [aggression] : allies) {
                if (IsEnabled<AIAssistAttack>(aggression)) {
                    AggroUtils::AddPoints(Write<AggressionBufferElement>(aggression), hit.Target,
                                          AmountOf(hit) * Get<AIAssistAttack>(aggression).Coef);
                }
            }
        }
    }

    Query<DamageRequest> hits{*this};
    Query<AIAggressionReference, With<Core::AllyId, Self>, Without<DeadTag, KnockdownTag>> allies{*this, Required};
};

// An ally loses interest in an enemy as it deals the damage that its player's attacks have earned.
class AIAggressionDecaySystem final : public AggressionSource {
    void OnUpdate() override {
        for (const DamageRequest& hit : hits) {
            const auto* aggression = Find<AIAggressionReference>(hit.Source);
            if (aggression && Decays(aggression->Entity) &&
                AggroUtils::FindEnemy(*this, aggression->Entity, hit.Target)) {
                AggroUtils::AddPoints(Write<AggressionBufferElement>(aggression->Entity), hit.Target, -AmountOf(hit));
            }
        }
    }

    bool Decays(Entity aggression) const {
        return IsEnabled<AIAssistAttack>(aggression) && Get<AIAssistAttack>(aggression).DecayAggression;
    }

    Query<DamageRequest> hits{*this, Required};
};

// A unit without enemies takes over the one that its pack was first called against.
class AIUnitPackAggroSystem final : public System {
    using Call = std::pair<int, int>; // the pack, and the place in `calledAgainst`

    void OnUpdate() override {
        calls.clear();
        calledAgainst.clear();
        for (const auto [packId, enemies] : requests) {
            calls.emplace_back(packId.Value, static_cast<int>(calledAgainst.size()));
            calledAgainst.push_back(enemies[0]);
        }
        std::ranges::sort(calls);

        for (auto [packId, enemies] : members) {
            const auto call = std::ranges::lower_bound(calls, Call{packId.Value, 0});
            if (enemies->IsEmpty() && call != calls.end() && call->first == packId.Value) {
                enemies.Write().Add(calledAgainst[call->second]);
            }
        }
    }

    Query<Core::UnitPackId, AggressionBufferElement, With<UnitPackAggroRequest>> requests{*this, Required};
    Query<Core::UnitPackId, Writable<AggressionBufferElement>, With<AIUnitReference>> members{*this};
    std::vector<Call> calls;
    std::vector<AggressionBufferElement> calledAgainst;
};

} // namespace

void AddAIAggressionGainSystems(SystemRegistry& systems) {
    systems.Add<AIAggressionOnAttackSystem>().After<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIAggressionOnSeenSystem>().After<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIAggressionAllyAssistSystem>().After<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIAggressionDecaySystem>().After<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIUnitPackAggroSystem>().In<Systems::AISystemGroup>().Last();
}

} // namespace Orvane::Battle
