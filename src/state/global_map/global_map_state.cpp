/*
 * Formats a node as one line of text, joined from three pieces.
 */
#include "state/global_map/global_map_state.h"

#include "platform/base/text/format.h"

namespace Orvane::State {

// Two labels differ from their fields: IsSingleModeLocked prints IsSoloModeLocked, and
// IsFogDisable prints IsFogDisabled.
std::string NodeState::ToString() const {
    return FormatText("{0}: IsEnabled: {1}, IsLocked: {2}, ", "NodeState", IsEnabled, IsLocked) +
           FormatText("IsSingleModeLocked: {0}, ActivityPointsRewardIndex: {1}, ", IsSoloModeLocked,
                      ActivityPointsRewardIndex) +
           FormatText("IsFogDisable: {0}, Rank: {1}", IsFogDisabled, Rank);
}

} // namespace Orvane::State
