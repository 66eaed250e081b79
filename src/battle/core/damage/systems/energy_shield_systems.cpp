#include "battle/core/damage/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/world/server_time_provider.h"
#include "rules/battle/battle_config_registry.h"

// The shield is a pool of hit points on top of health. Every member runs these rules for every unit, on the server's
// clock, so that they agree without being told.
namespace Orvane::Battle {
namespace {

// Takes a share of the maximum health off the shield for each period that has passed.
class EnergyShieldDecreasingSystem final : public System {
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void OnUpdate() override {
        const double now = Singleton<ServerTimeProvider>().Time;
        for (auto [shield, maxHealth] : units) {
            if (shield->Value <= 0 || shield->NextTickTime > now) {
                continue;
            }
            const Rules::EnergyShield& config =
                Singleton<Rules::BattleConfigRegistry>().GetSingleton().EnergyShieldConfigs;
            if (!config.EnableDecreaseShield || !(config.DecreasePeriod > 0)) {
                SwitchOff();
                return;
            }
            const auto steps = static_cast<float>(std::floor((now - shield->NextTickTime) / config.DecreasePeriod) + 1);
            const float left = shield->Value - maxHealth.Value * config.DecreasePercent * steps;
            shield.Write() = {Clamp(left, 0.0f, maxHealth.Value), now + config.DecreasePeriod};
        }
    }

    Query<Writable<EnergyShieldParameter>, MaxHealthParameter> units{*this};
};

class EnergyShieldRecalculateByMaxHealthSystem final : public System {
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void OnUpdate() override {
        for (auto [shield, maxHealth] : units) {
            if (shield->Value > maxHealth.Value) {
                shield.Write() = {maxHealth.Value, Singleton<ServerTimeProvider>().Time};
            }
        }
    }

    Query<Writable<EnergyShieldParameter>, MaxHealthParameter> units{*this};
};

class EnergyShieldResetSystem final : public System {
    void OnUpdate() override {
        for (auto [shield, life] : units) {
            // Writing a shield that is empty already would send it in every frame.
            if (life.Value != LifeCycleType::Alive && shield->Value != 0) {
                shield.Write().Value = 0;
            }
        }
    }

    Query<Writable<EnergyShieldParameter>, LifeCycleState> units{*this};
};

} // namespace

void AddEnergyShieldSystems(SystemRegistry& systems) {
    systems.Add<EnergyShieldDecreasingSystem>();
    systems.Add<EnergyShieldRecalculateByMaxHealthSystem>().After<Systems::RecalculateParametersSystemGroup>();
    systems.Add<EnergyShieldResetSystem>();
    systems.Add<SendStructureSystem<EnergyShieldParameter>>(UnitBaseFields::EnergyShield)
        .Named("SendEnergyShieldSystem");
}

} // namespace Orvane::Battle
