/*
 * Names the ways a send can travel as pairs of a delivery guarantee and a group number. The
 * reliable sequence and ordered channels use group 1, the others group 0.
 */
#pragma once

#include "platform/relay/records/connection.h"

namespace Orvane::Relay {

// How sends travel. An order holds among the sends of one group.
struct ReliabilityGuaranteesChannel {
    // The type is still incomplete here, so the constants are only declared and get their values
    // below the struct.
    static const ReliabilityGuaranteesChannel ReliableSequence;
    static const ReliabilityGuaranteesChannel ReliableOrdered;
    static const ReliabilityGuaranteesChannel ReliableUnordered;
    static const ReliabilityGuaranteesChannel UnreliableUnordered;
    static const ReliabilityGuaranteesChannel UnreliableOrdered;
    static const ReliabilityGuaranteesChannel Default;

    // Compares both fields, so Default equals ReliableSequence.
    constexpr bool operator==(const ReliabilityGuaranteesChannel&) const = default;

    // The qualifier is needed because the field has the same name as its type.
    Relay::ReliabilityGuarantees ReliabilityGuarantees;
    std::uint8_t Group;
};

// Default copies ReliableSequence, so it must stay after it in this declaration.
inline constexpr ReliabilityGuaranteesChannel ReliabilityGuaranteesChannel::ReliableSequence{
    ReliabilityGuarantees::ReliableSequence, 1},
    ReliabilityGuaranteesChannel::ReliableOrdered{ReliabilityGuarantees::ReliableOrdered, 1},
    ReliabilityGuaranteesChannel::ReliableUnordered{ReliabilityGuarantees::ReliableUnordered, 0},
    ReliabilityGuaranteesChannel::UnreliableUnordered{ReliabilityGuarantees::UnreliableUnordered, 0},
    ReliabilityGuaranteesChannel::UnreliableOrdered{ReliabilityGuarantees::UnreliableOrdered, 0},
    ReliabilityGuaranteesChannel::Default = ReliableSequence;

} // namespace Orvane::Relay
