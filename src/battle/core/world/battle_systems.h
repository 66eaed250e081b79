#pragma once

#include "platform/ecs/local_transform.h"
#include "platform/ecs/system.h"
#include "platform/ecs/system_group.h"
#include "platform/ecs/system_registry.h"

// What a file of battle systems starts from.
namespace Orvane::Battle {

using Ecs::Absent, Ecs::AnyOf, Ecs::Changed, Ecs::Disabled, Ecs::Present, Ecs::With, Ecs::Without;
using Ecs::Buffer, Ecs::CommandBuffer, Ecs::Entity, Ecs::EntityManager, Ecs::LocalTransform;
using Ecs::CommandBufferGroup, Ecs::Sync, Ecs::System, Ecs::SystemGroup, Ecs::SystemRegistry;
using Ecs::FixedStepGroup, Ecs::InitializationGroup, Ecs::PresentationGroup, Ecs::SimulationGroup;
using Ecs::Query, Ecs::QueryFilter, Ecs::Required, Ecs::RunsOnChanges, Ecs::Writable;

// The systems that every battle world is made of. Each folder adds its own in its registration function.
SystemRegistry& BattleSystems();

} // namespace Orvane::Battle
