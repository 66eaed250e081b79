#pragma once

#include "platform/base/collections/fixed_list.h"
#include "platform/ecs/component.h"
#include "platform/scene/transform.h"
#include "relay/network_object.h"

// Mines, storage mines and boxes. One stands while its InteractionObjectState is active.
namespace Orvane::Battle {

struct MineCooldown {
    // Seconds until a used-up mine comes back; with 0 or less it never does.
    float Cooldown = 0;
    // On the world's clock.
    double RespawnTime = 0;
};

// Enabled while the mine is waiting to come back.
struct MineRespawningTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// A player who has opened the mine since it last came back.
struct MinerBufferElement {
    static constexpr auto Traits = Ecs::BufferOf();
    Relay::NetworkObjectId MinerId;

    bool operator==(const MinerBufferElement&) const = default;
};

// The buffer as it travels.
using MinerList = FixedList128Bytes<MinerBufferElement>;

// A singleton in hubs, where every member runs mines of its own.
struct IsMineCalculationAllowed {};

// A singleton: where the presentation puts the mines.
struct MineSpawnParent {
    Handle<Orvane::Transform> Transform;
};

} // namespace Orvane::Battle
