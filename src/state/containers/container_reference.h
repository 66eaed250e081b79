/*
 * Gives containers and slots small values that can be compared and printed. A ContainerReference
 * pairs a type with an id, and a SlotReference adds the slot's index to it. The factories and
 * constants fill in the type, so callers give no more than an id. The formatters at the end let
 * fmt print both through ToString, which SlotReference itself relies on.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/types/fields.h"

namespace Orvane::State {

enum class ContainerType : std::uint8_t { None, Pockets, Storage, Equipment, Preset, Location };
ORVANE_ENUM(ContainerType, None, Pockets, Storage, Equipment, Preset, Location)

// Names one of the player's containers, or all of one type.
struct ContainerReference {
    std::int64_t Id = 0;
    // Qualified, because the member takes over the enum's name within the struct.
    State::ContainerType ContainerType = State::ContainerType::None;

    ORVANE_FIELDS(Id, ContainerType)

    static const ContainerReference Pockets;
    static const ContainerReference Preset;
    static const ContainerReference AllEquipment;

    static constexpr ContainerReference StorageElement(std::int64_t id) { return {id, State::ContainerType::Storage}; }
    static constexpr ContainerReference Equipment(int id) { return {id, State::ContainerType::Equipment}; }
    static constexpr ContainerReference Location(int id) { return {id, State::ContainerType::Location}; }

    // Id 0 stands for all, so this also holds for Pockets, Preset and a default-constructed
    // reference, and Equipment(0) equals AllEquipment.
    constexpr bool IsAll() const { return Id == 0; }
    bool operator==(const ContainerReference&) const = default;
    // "Storage#12"
    std::string ToString() const;
};

// Defined after the struct, since a constexpr value needs its type to be complete.
inline constexpr ContainerReference ContainerReference::Pockets{0, State::ContainerType::Pockets};
inline constexpr ContainerReference ContainerReference::Preset{0, State::ContainerType::Preset};
inline constexpr ContainerReference ContainerReference::AllEquipment{0, State::ContainerType::Equipment};

struct SlotReference {
    ContainerReference Container;
    std::uint16_t SlotId = 0;

    ORVANE_FIELDS(Container, SlotId)

    bool operator==(const SlotReference&) const = default;
    // "Storage#12->3"
    std::string ToString() const;
};

// How the item screens move everything from one container to another, and why they may refuse to.
enum class ContainerMoveType { None, MoveAll, MoveByIdAndSubType, MoveByIdOnly };
ORVANE_ENUM(ContainerMoveType, None, MoveAll, MoveByIdAndSubType, MoveByIdOnly)

enum class ContainerMoveDenyReasonType { None, SourceIsEmpty, TargetIsFull };
ORVANE_ENUM(ContainerMoveDenyReasonType, None, SourceIsEmpty, TargetIsFull)

} // namespace Orvane::State

template <>
struct fmt::formatter<Orvane::State::ContainerReference> : Orvane::ToStringFormatter {};

template <>
struct fmt::formatter<Orvane::State::SlotReference> : Orvane::ToStringFormatter {};
