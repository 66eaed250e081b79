/*
 * Prints the counters on one line; the numbers in the braces tie the labels to the order of the
 * arguments.
 */
#include "platform/relay/records/connection.h"

#include <fmt/format.h>

namespace Orvane::Relay {

std::string Statistics::ToString() const {
    return fmt::format("LastFrameId: {0}, RttInMs: {1}, ReceivePacketCount: {2}, SendPacketCount: {3}, "
                       "ReceiveSize: {4}, SendSize: {5}",
                       LastFrameId, RttInMs, ReceivePacketCount, SendPacketCount, ReceiveSize, SendSize);
}

} // namespace Orvane::Relay
