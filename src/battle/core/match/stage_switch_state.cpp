/*
 * Packs the votes on a stage switch into fixed 64-bit slots and searches them.
 */
#include "battle/core/match/stage_switch_state.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Battle {
namespace {

std::optional<PlayerVote> FirstVote(const StageSwitchState& state, auto&& matches) {
    // Both limits are needed: slots past PlayerCount hold no vote, and a count above Length must
    // not lead outside the array.
    for (int slot = 0; slot < state.PlayerCount && slot < FixedArray4Ulong::Length; ++slot) {
        if (const auto vote = state.PlayerVotes.Get<PlayerVote>(slot); matches(vote)) {
            return vote;
        }
    }
    return std::nullopt;
}

} // namespace

void FixedArray4Ulong::Validate(int index, Type type, std::size_t size) {
    CheckedIndex(index, Length);
    if (size > sizeof(std::uint64_t)) {
        throw NotSupportedException("Size of {0} ({1}) is higher than ulong ({2})", type.Name(), size,
                                    sizeof(std::uint64_t));
    }
}

template <>
PlayerVote FixedArray4Ulong::Get(int index) const {
    const auto bits = Get<std::uint32_t>(index);
    // The low 16 bits are the member, and a nonzero third byte means accepted: 0x10005 reads as
    // member 5 with an accepted vote.
    return {static_cast<std::uint16_t>(bits), (bits & 0xFF0000) != 0};
}

template <>
void FixedArray4Ulong::Set(int index, const PlayerVote& value) {
    Set<std::uint32_t>(index, value.MemberId | (value.HasAccepted ? 0x10000u : 0u));
}

std::optional<PlayerVote> StageSwitchState::FindVote(std::uint64_t memberId) const {
    // Also finds a member who has not accepted yet.
    return FirstVote(*this, [&](const PlayerVote& vote) { return vote.MemberId == memberId; });
}

std::uint16_t StageSwitchState::InitiatorMemberId() const {
    // The lowest slot with an accepted vote decides. Without one, the result is the MemberId of a
    // default PlayerVote.
    return FirstVote(*this, [](const PlayerVote& vote) { return vote.HasAccepted; }).value_or(PlayerVote{}).MemberId;
}

} // namespace Orvane::Battle
