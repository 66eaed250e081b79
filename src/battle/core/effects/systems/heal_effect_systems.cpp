/*
 * Turns the ticks of healing effects into heal requests and shield charge, and asks for a clamp
 * when the maximum health shrinks. Healing and clamping go through HealthUtils::CreateHealRequest
 * and a command buffer, so health itself is not written here. The energy shield is the exception:
 * its parameter is changed directly.
 */
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/server_time_provider.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {
namespace {

// Every member plays the effect, but only the one that simulates its target heals.
void Heal(System& system, const DueEffect& effect, float amount, Entity healer) {
    if (system.Has<Self>(effect.Target.Entity)) {
        HealthUtils::CreateHealRequest(system.GroupCommands(), HealthUtils::HealRequestComponents(),
                                       effect.Target.Entity, amount, healer, false, HealthChangeType::Heal,
                                       effect.Source.SkillId, effect.Data.IsCrit);
    }
}

class HealOverTimeEffectSystem final : public EffectApplySystem {
public:
    HealOverTimeEffectSystem() : EffectApplySystem(TagOf<HealOverTimeTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        // A source that is no unit heals in nobody's name.
        Heal(*this, effect, effect.Data.Value, Has<UnitTag>(effect.Source.Entity) ? effect.Source.Entity : Entity());
    }
};

class ProportionalHealOverTimeEffectSystem final : public EffectApplySystem {
public:
    ProportionalHealOverTimeEffectSystem() : EffectApplySystem(TagOf<ProportionalHealOverTimeTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        // Value is a fraction here: 0.05 of a maximum of 2000 requests 100. A target without a
        // maximum gets nothing.
        if (const auto* maxHealth = Find<MaxHealthParameter>(effect.Target.Entity)) {
            Heal(*this, effect, effect.Data.Value * maxHealth->Value, effect.Source.Entity);
        }
    }
};

// Charges the shield, up to the maximum health, and puts off its next decrease.
class EnergyShieldChargeEffectTickSystem final : public EffectApplySystem {
public:
    EnergyShieldChargeEffectTickSystem() : EffectApplySystem(TagOf<EnergyShieldChargeTag>) {}

private:
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void Apply(const DueEffect& effect) override {
        const Entity unit = effect.Target.Entity;
        const auto* maxHealth = Find<MaxHealthParameter>(unit);
        const auto* power = Find<EnergyShieldPowerParameter>(unit);
        // The charge is worked out from the maximum health and the power, so a unit that lacks
        // either, or the shield itself, is passed over.
        if (!maxHealth || !power || !Has<EnergyShieldParameter>(unit)) {
            return;
        }
        const Rules::EnergyShield& config = Singleton<Rules::BattleConfigRegistry>().GetSingleton().EnergyShieldConfigs;
        // For a Value of 1, a HealthChargePercent of 0.1 and a power of 0.5 the share is 0.15: a
        // maximum of 1000 adds 150, and a shield at 900 stops at 1000.
        const float share = effect.Data.Value * config.HealthChargePercent * (power->Value + 1);
        EnergyShieldParameter& shield = Write<EnergyShieldParameter>(unit);
        shield.Value = Clamp(shield.Value + maxHealth->Value * share, 0.0f, maxHealth->Value);
        // Set even when the shield was full already, so each tick starts the period afresh.
        shield.NextTickTime = Singleton<ServerTimeProvider>().Time + config.DecreasePeriod;
    }
};

// When the maximum drops below the health, a change of 0 makes the health pipeline clamp it.
class MaxHealthResizeDamageSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, health, maxHealth] : resized) {
            // A higher maximum asks for nothing: health does not grow with it here.
            if (maxHealth.Value < health.Value) {
                HealthUtils::CreateHealRequest(Commands(Sync::EndOfSimulation), HealthUtils::HealRequestComponents(),
                                               unit, 0, unit, false, HealthChangeType::ChangeMaxHealth);
            }
        }
    }

    Query<Entity, HealthParameter, MaxHealthParameter, Changed<MaxHealthParameter>, With<Self>,
          Present<HealthChangeRequestElement>>
        resized{*this, RunsOnChanges};
};

} // namespace

void AddHealEffectSystems(SystemRegistry& systems) {
    systems.Add<HealOverTimeEffectSystem>();
    systems.Add<ProportionalHealOverTimeEffectSystem>();
    systems.Add<EnergyShieldChargeEffectTickSystem>();
    // After the recalculation, so that health is compared with the maximum of this update.
    systems.Add<MaxHealthResizeDamageSystem>().After<Systems::RecalculateParametersSystemGroup>();
}

} // namespace Orvane::Battle
