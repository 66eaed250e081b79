#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/attacks/systems/declarations.h"
#include "battle/core/attacks/systems/registration.h"

namespace Orvane::Battle {
namespace {

// An attack that comes before the pause of the last one has begun cancels it. That is how a series flows.
class AttackCooldownResetByNextAttackSystem final
    : public SwitchOffSystem<AttackCooldownRequest, With<AttackCastRequest>> {};

// A request that comes due while a cooldown runs waits for its end.
class AttackStartCooldownSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, request] : units) {
            if (ElapsedTime() >= request.StartTime) {
                SetAndEnable(unit, AttackCooldown{request.StartTime, request.StartTime + request.Cooldown});
                SetEnabled<AttackCooldownRequest>(unit, false);
            }
        }
    }

    Query<Entity, AttackCooldownRequest, Disabled<AttackCooldown>> units{*this, Required};
};

class AttackCooldownTimerSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, cooldown] : units) {
            if (ElapsedTime() >= cooldown.End) {
                SetEnabled<AttackCooldown>(unit, false);
            }
        }
    }

    Query<Entity, AttackCooldown> units{*this};
};

} // namespace

void AddAttackCooldownSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    systems.Add<AttackCooldownTimerSystem>().In<Step>().Before<Systems::ActionPrepareSystem>();
    systems.Add<AttackCooldownResetByNextAttackSystem>()
        .In<Step>()
        .After<Systems::CreateAttackCastRequestSystem>()
        .Before<Systems::AttackCastActionSystem>();
    systems.Add<AttackStartCooldownSystem>().In<Step>().After<Systems::AttackCastActionSystem>();
}

} // namespace Orvane::Battle
