/*
 * Builds the requests that change health and does the arithmetic for applying them. A heal starts
 * as an entity of its own with a request and a result, while AddHealthChangeRequestToBuffer puts a
 * change straight into the target's buffer. Once a change has been released, IsHeal tells its
 * direction and GetNewHealth the resulting health.
 */
#include "battle/core/life/health_utils.h"

#include "battle/core/damage/damage_request.h"
#include "battle/core/healing/heal_request.h"
#include "battle/core/life/health_change.h"
#include "battle/core/parameters/unit_parameters.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle::HealthUtils {

using namespace Ecs;

namespace {

// The writer is a command buffer or the entities themselves.
template <class Writer>
Entity CreateHeal(Writer& writer, const Archetype& archetype, Entity target, float delta, Entity source,
                  bool interruptAction, HealthChangeType type, Core::SkillId skillId) {
    // The archetype must hold HealRequest and HealResultData, since both are set below and not
    // added. HealRequestComponents is the smallest that does.
    const Entity heal = writer.CreateEntity(archetype);
    writer.Set(heal, HealRequest{
                         .Delta = delta,
                         .HealthChangeType = type,
                         .InterruptAction = interruptAction,
                         .Target = target,
                         .Source = source,
                         .SkillId = skillId,
                     });
    writer.Set(heal, HealResultData{.Value = delta});
    return heal;
}

} // namespace

const Archetype& HealRequestComponents() {
    // Built on the first call and kept from then on, so callers may hold on to the reference.
    static const Archetype components = ArchetypeOf<HealRequest, HealResultData>();
    return components;
}

Archetype CreateHealArchetype(std::span<const ComponentType> additionalTypes) {
    // A copy, so that the shared list stays as it is. Types that are already in it are not
    // filtered out.
    Archetype archetype = HealRequestComponents();
    archetype.insert(archetype.end(), additionalTypes.begin(), additionalTypes.end());
    return archetype;
}

Entity CreateHealRequest(CommandBuffer& commands, const Archetype& archetype, Entity target, float delta, Entity source,
                         bool interruptAction, HealthChangeType type, Core::SkillId skillId, bool isCrit) {
    const Entity heal = CreateHeal(commands, archetype, target, delta, source, interruptAction, type, skillId);
    // The tag is added afterwards, so one archetype serves both critical and ordinary heals.
    if (isCrit) {
        commands.Add<CritTag>(heal);
    }
    return heal;
}

Entity CreateHealRequest(EntityManager& entities, const Archetype& archetype, Entity target, float delta, Entity source,
                         bool interruptAction, HealthChangeType type, Core::SkillId skillId) {
    return CreateHeal(entities, archetype, target, delta, source, interruptAction, type, skillId);
}

// The delta is stored as given, without the heal pipeline. Changes are appended, and their order
// in the buffer later decides which of several due ones goes first.
void AddHealthChangeRequestToBuffer(CommandBuffer& commands, Entity target, float delta, Entity source,
                                    double endTickTime, bool interruptAction, bool ignoreEnergyShield,
                                    HealthChangeType type, Core::HealthChangeIndicatorId customIndicatorId) {
    commands.Append(target, HealthChangeRequestElement{
                                .Delta = delta,
                                .EndTickTime = endTickTime,
                                .HealthChangeType = type,
                                .InterruptAction = interruptAction,
                                .IgnoreEnergyShield = ignoreEnergyShield,
                                .CustomIndicatorId = customIndicatorId,
                                .Source = source,
                            });
}

float GetNewHealth(const HealthChangeRequest& request, float health, const MaxHealthParameter& maxHealth) {
    // Delta plays no part here; health is only cut down to the new maximum. With a maximum of 60,
    // a health of 80 becomes 60 and one of 40 stays 40.
    if (request.HealthChangeType == HealthChangeType::ChangeMaxHealth) {
        return health <= maxHealth.Value ? health : maxHealth.Value;
    }
    // With a maximum of 100, healing 30 at 90 gives 100, and 120 damage at 90 gives 0.
    return Clamp(IsHeal(request) ? health + request.Delta : health - request.Delta, 0.0f, maxHealth.Value);
}

bool IsHeal(const HealthChangeRequest& request) {
    using enum HealthChangeType;
    const HealthChangeType type = request.HealthChangeType;
    // ChangeMaxHealth belongs here although it adds nothing: otherwise HealthUpdateSystem would
    // treat it as damage and take its delta from shield and health.
    return type == Heal || type == ChangeMaxHealth || type == ChangeHealth || type == ResurrectHeal;
}

bool IsSkill(const HealRequest& request) {
    // A heal that was requested without a skill carries the default id.
    return request.SkillId != Core::SkillId();
}

float GetMaxHealth(const Rules::UnitEntry& unit, float multiplier) {
    return unit.BattleParameters.Health * multiplier;
}

} // namespace Orvane::Battle::HealthUtils
