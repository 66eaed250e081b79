#include "platform/ecs/system.h"
#include "platform/ecs/system_registry.h"

namespace Orvane::Ecs {

class DamageGroup;
class CriticalDamageSystem;

class ShieldAbsorbSystem final : public System {
    void OnUpdate() override {}
};

// A base class names its family's group by type too; a name in a string stops the build instead of being ignored.
class ShieldStep : public System {
public:
    static constexpr const char* DefaultGroup = "DamageGroup";
};
class ShieldBreakSystem final : public ShieldStep {
    void OnUpdate() override {}
};

// A group or neighbour named by type must be declared, so a misspelt one stops the build.
void AddShieldSystems(SystemRegistry& systems) {
    systems.Add<ShieldAbsorbSystem>().In<DamageGroup>().After<CriticalDamageSystem>();
    // expected-error@+1 {{use of undeclared identifier 'DamageSystemGroup'}}
    systems.Add<ShieldAbsorbSystem>().In<DamageSystemGroup>();
    // expected-error@+1 {{unknown type name 'CriticalDamageSystm'; did you mean 'CriticalDamageSystem'?}}
    systems.Add<ShieldAbsorbSystem>().After<CriticalDamageSystm>();
    // expected-error@+1 {{use of undeclared identifier 'DamageSystemGroup'}}
    systems.AddGroup<DamageSystemGroup>();
    // expected-error@platform/ecs/system_entry.h:* {{DefaultGroup names a group by type: using DefaultGroup = Group;}}
    systems.Add<ShieldBreakSystem>();
}

} // namespace Orvane::Ecs
