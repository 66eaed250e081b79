#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "core/ids/user_id.h"
#include "core/network/network_event.h"
#include "platform/base/collections/fixed_list.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// The floor and the stage share this field.
struct MazeBaseFields {
    static constexpr Relay::FieldId::Long CompletedArenasCount{1212};
};

struct MazeFloorTemplate : MazeBaseFields {
    static constexpr std::uint16_t Id = Template::Ids::Maze + 1;
    static constexpr Relay::FieldId::Long FloorIndex{1201};
    static constexpr Relay::FieldId::Long StageIndex{1202};
    static constexpr Relay::FieldId::Long StagesCount{1203};
    // A MazeFloorCompletedList, which only the member that computes a network battle writes.
    static constexpr Relay::FieldId::Structure FloorCompleted{1204};
};

struct MazeFloorTimerTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Maze + 2;
    static constexpr Relay::FieldId::Double StartTime{1204};
    static constexpr Relay::FieldId::Double PauseDuration{1205};
    static constexpr Relay::FieldId::Double PenaltyDuration{1206};
    static constexpr Relay::FieldId::Structure CurrentPause{1207};
    static constexpr Relay::FieldId::Long ResurrectionsCount{1208};
};

struct MazeFloorStageTemplate : MazeBaseFields {
    static constexpr std::uint16_t Id = Template::Ids::Maze + 3;
    static constexpr Relay::FieldId::Long Index{1209};
    static constexpr Relay::FieldId::Long ArenasCount{1210};
    static constexpr Relay::FieldId::Long IsCompleted{1211};
};

// How the floor went for one player.
struct MazeFloorCompleted {
    static constexpr auto Traits = Ecs::BufferOf(1);
    Core::UserId Target;
    // In seconds of floor time.
    float Duration = 0;
    bool IsSuccess = false;
    bool IsNewRecord = false;
    bool IsNextFloorOpened = false;

    bool operator==(const MazeFloorCompleted&) const = default;
};

using MazeFloorCompletedList = FixedList64Bytes<MazeFloorCompleted>;

// Sent on the member's own player, to have a resurrection counted.
struct MazeResurrectNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::MazeEvents + 1};
    bool IsPaid = false;
};

// Reserved by the protocol; this client neither sends nor handles it.
struct DebugCompleteMazeNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::DebugEvents + 8};
    float Time = 0;
};

} // namespace Orvane::Battle
