/*
 * Builds the entities that stand for hits, and draws whether a hit is critical. Local hits and
 * hits received from another member share one creation routine and differ in what is added
 * afterwards: a local one gets its damage type, a random generator and markers, a received one its
 * finished result and a tag that keeps the damage rules off it. Creation goes through a command
 * buffer, so the returned entity is deferred and can be used only with that buffer until playback.
 */
#include "battle/core/damage/damage_utils.h"

#include "battle/core/damage/damage_network_event.h"
#include "battle/core/parameters/unit_parameters.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle::DamageUtils {
namespace {

// Adding a marker changes the entity's set of components, and the damage systems select hits by
// that set.
template <class Tag>
void AddIf(bool condition, Ecs::CommandBuffer& commands, Ecs::Entity request) {
    if (condition) {
        commands.Add<Tag>(request);
    }
}

Ecs::Entity CreateRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, const DamageRequest& damage,
                          const DamageResultData& result, const DamageInfo& info) {
    const Ecs::Entity request = commands.CreateEntity(archetype);
    // The tag belongs to the shared archetype, so its state is set explicitly: enabled, it would
    // make the damage steps pass over the new hit.
    commands.SetEnabled<DamageRequestAbortedTag>(request, false);
    commands.Set(request, damage);
    commands.Set(request, result);
    commands.Set(request, info);
    AddIf<SkillDamageTag>(IsSkill(info), commands, request);
    return request;
}

} // namespace

const Ecs::Archetype& DamageComponents() {
    // Built on the first call and then shared. CreateDamageArchetype copies it before adding
    // markers, so the shared list stays as it is.
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<DamageRequest, DamageResultData, DamageInfo, IndividualRandomData, Core::DamageTypeId,
                         DamageRequestAbortedTag>();
    return components;
}

Ecs::Entity CreateDamageRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, const Hit& hit,
                                IndividualRandomData& random) {
    // The result starts at the raw damage, and the damage steps then rewrite it. DamageRaw itself
    // stays in the request for later use, as in the armour step.
    const DamageResultData result{.Value = hit.Request.DamageRaw, .HealthChangeType = hit.HealthChangeType};
    const Ecs::Entity request = CreateRequest(commands, archetype, hit.Request, result, {hit.SkillId});
    commands.Set(request, hit.DamageType);
    // With its own generator, a later draw for this hit, such as the one for evasion, does not
    // disturb the dealer's sequence.
    commands.Set(request, IndividualRandomData{XorshiftRandom::FromIndex(random.Value.NextUInt())});
    AddIf<CritTag>(hit.IsCritical, commands, request);
    AddIf<ElementalCritTag>(hit.Request.ElementalId != Core::ElementalId(), commands, request);
    AddIf<LifegainSourceTag>(hit.EnableLifegain, commands, request);
    AddIf<IgnoreEvasionTag>(hit.IgnoreEvasion, commands, request);
    return request;
}

// Sets neither a damage type nor a generator, since the steps that read them skip a hit with
// ReceivedDamageRequestTag.
Ecs::Entity CreateReceivedDamageRequest(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype,
                                        const DamageNetworkEvent& event, Ecs::Entity target, Ecs::Entity source) {
    const DamageRequest damage{
        .DamageRaw = event.DamageRaw,
        .DamagePure = event.DamagePure,
        .Target = target,
        .Source = source,
        .TickCount = event.TickCount,
        .Duration = event.Duration,
        .InterruptAction = event.InterruptAction,
        .CustomIndicatorId = event.CustomIndicatorId,
        .IgnoreEnergyShield = event.IgnoreEnergyShield,
    };
    const DamageResultData result{
        .Value = event.Value,
        .HealthChangeType = event.DamageType,
        .BlockedByArmourDamage = event.BlockedByArmourDamage,
    };
    const Ecs::Entity request = CreateRequest(commands, archetype, damage, result, {event.SkillId});
    commands.Add<ReceivedDamageRequestTag>(request);
    // The event has no critical flag of its own, so the marker is derived from the kind of health
    // change.
    AddIf<CritTag>(event.DamageType == HealthChangeType::CriticalDamage, commands, request);
    return request;
}

bool CalculateCritical(Ecs::EntityManager& entities, Ecs::Entity source, Ecs::Entity target,
                       float critChanceMultiplier) {
    const auto* reduction = entities.Find<CriticalChanceReductionParameter>(target);
    // A chance of 0.2 with a multiplier of 1.5 and a reduction of 0.1 gives 0.2. A result below
    // zero can never win the draw, yet the draw is still taken.
    const float chance = entities.Get<CriticalChanceParameter>(source).Value * critChanceMultiplier -
                         (reduction ? reduction->Value : 0.0f);
    return CalculateCriticalWithoutTarget(entities.Write<IndividualRandomData>(source), chance);
}

} // namespace Orvane::Battle::DamageUtils
