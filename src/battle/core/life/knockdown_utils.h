#pragma once

#include "platform/ecs/component_type.h"
#include "platform/ecs/declarations.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle::KnockdownUtils {

// From the battle configuration.
const Rules::KnockdownParameters& Parameters(const Ecs::EntityManager& entities);

const Ecs::Archetype& KnockdownComponents();

// The same with one more: Self where the unit fell, Replica where the knockdown was received.
Ecs::Archetype KnockdownComponentsWith(Ecs::ComponentType extra);

// `currentTime` is server time.
Ecs::Entity CreateKnockdownEntity(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Ecs::Entity target,
                                  const Relay::NetworkObjectId& targetId, double currentTime, float knockdownTime);

} // namespace Orvane::Battle::KnockdownUtils
