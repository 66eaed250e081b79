#pragma once

#include "platform/ecs/component.h"
#include "relay/network_object.h"

namespace Orvane::Battle {

// The entity is simulated by this client, which tells the other members about it.
struct Self {};

// The relay object that mirrors the entity, whoever simulates it.
struct Replica {
    Relay::NetworkObject NetworkObject;
};

// Outlives a destroyed replica, so that its id can be taken out of the NetworkObjectStorage.
struct ReplicatedEntityTag {
    static constexpr auto Traits = Ecs::Cleanup;
};

// The id by which all members know a unit or another object of the battle.
struct BattleObjectId {
    Relay::NetworkObjectId Value;

    bool operator==(const BattleObjectId&) const = default;
};

} // namespace Orvane::Battle

template <>
struct std::hash<Orvane::Battle::BattleObjectId> {
    std::size_t operator()(const Orvane::Battle::BattleObjectId& id) const noexcept {
        return std::hash<Orvane::Relay::NetworkObjectId>()(id.Value);
    }
};
