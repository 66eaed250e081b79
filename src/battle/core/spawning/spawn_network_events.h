#pragma once

#include "battle/core/match/location_auto_balance.h"
#include "core/ids/ids.h"
#include "core/network/network_event.h"
#include "platform/base/math/vector.h"

// What a member may ask of the one that computes the world, on its own player's object. Turns are in degrees.
namespace Orvane::Battle {

struct SpawnUnitNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::PlayerEvents + 2};
    Vector3 Position;
    Core::UnitId UnitId;
    float EulerY = 0;
};

struct ScenarioSpawnUnitNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::ScenarioEvents};
    int ScenarioId = 0;
    Core::UnitId UnitId;
    Vector3 Position;
    float EulerY = 0;
};

// The protocol reserves these three; this client neither sends nor handles them.
struct SpawnAllyNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 5};
    Vector3 Position;
    Core::AllyId AllyId;
    Core::UnitId UnitId;
    LocationAutoBalance AutoBalance;
};

struct ResetLocationNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 4};
};

struct DebugRemoveAlliesNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 7};
};

} // namespace Orvane::Battle
