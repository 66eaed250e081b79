#pragma once

#include "battle/core/world/battle_systems.h"
#include "relay/network_client.h"
#include "relay/network_object_constructor.h"

// Between the components of a unit and the structure fields of its relay object.
namespace Orvane::Battle::SpawnFields {

template <class T>
void WriteIfPresent(const EntityManager& entities, Entity unit, Relay::NetworkObjectBuilder& object,
                    Relay::FieldId::Structure field) {
    if (const T* component = entities.Find<T>(unit)) {
        object.SetStructure(field, *component);
    }
}

template <class T>
void ReadIfPresent(CommandBuffer& commands, Entity unit, const Relay::NetworkObjectConstructor& object,
                   Relay::FieldId::Structure field) {
    if (const std::optional<T> component = object.TryGet<T>(field)) {
        commands.Set(unit, *component);
    }
}

} // namespace Orvane::Battle::SpawnFields
