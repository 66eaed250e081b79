#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/base/types/type.h"

namespace Orvane::Battle {

enum class StageSwitchStep : std::uint16_t { Inactive = 0, GatheringVotes = 4, ShowingResult = 32 };

struct PlayerVote {
    std::uint16_t MemberId = 0;
    bool HasAccepted = false;

    bool operator==(const PlayerVote&) const = default;
};

// Four slots, each of which holds one small value at its start.
struct FixedArray4Ulong {
    static constexpr int Length = 4;

    std::array<std::uint64_t, Length> Storage{};

    template <class T>
    T Get(int index) const {
        Validate<T>(index);
        T value{};
        std::memcpy(&value, &Storage[index], std::min(sizeof(T), sizeof(std::uint64_t)));
        return value;
    }

    template <class T>
    void Set(int index, const T& value) {
        Validate<T>(index);
        std::memcpy(&Storage[index], &value, std::min(sizeof(T), sizeof(std::uint64_t)));
    }

    // Throws ArgumentOutOfRangeException for a slot that does not exist, NotSupportedException for too large a type.
    template <class T>
    static void Validate(int index) {
        Validate(index, TypeId<T>(), sizeof(T));
    }

    bool operator==(const FixedArray4Ulong&) const = default;

private:
    static void Validate(int index, Type type, std::size_t size);
};

// A vote is packed bit by bit: another member's flag may be any byte, and our padding must not travel.
template <>
PlayerVote FixedArray4Ulong::Get(int index) const;
template <>
void FixedArray4Ulong::Set(int index, const PlayerVote& value);

// The vote on moving the match to another location.
struct StageSwitchState {
    StageSwitchStep Step = StageSwitchStep::Inactive;
    int TargetLocationId = 0;
    // Of the current step, when this was written.
    float SecondsLeft = 0;
    // How many of the slots hold a PlayerVote.
    int PlayerCount = 0;
    FixedArray4Ulong PlayerVotes;

    std::optional<PlayerVote> FindVote(std::uint64_t memberId) const;

    // The first who has accepted; 0 when nobody has.
    std::uint16_t InitiatorMemberId() const;

    bool operator==(const StageSwitchState&) const = default;
};

} // namespace Orvane::Battle
