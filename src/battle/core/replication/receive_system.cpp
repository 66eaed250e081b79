/*
 * Holds values whose object has no entity yet and applies them once it has one. A receive system
 * retries the waiting values before it reads new ones, so older values are recorded first. Each
 * value leaves the list when it is applied, when its time runs out, or when the list overflows.
 */
#include "battle/core/replication/receive_system.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace Orvane::Battle {
namespace {

constexpr int FramesToWait = 3;
constexpr std::size_t MaxWaitingValues = 255;

} // namespace

ReceiveSystemBase::ReceiveSystemBase() {
    Require<NetworkClientComponent, NetworkObjectStorage>();
}

const Relay::Reader& ReceiveSystemBase::Reader() const {
    return Singleton<NetworkClientComponent>().Value->Reader;
}

Entity ReceiveSystemBase::FindEntityById(const Relay::NetworkObjectId& objectId) const {
    return Singleton<NetworkObjectStorage>().EntityOf(objectId);
}

void ReceiveSystemBase::KeepForLater(const Relay::NetworkObjectId& objectId, EarlyValue apply) {
    // A value kept in frame 100 gets its last try in frame 103, as expiry is checked after the
    // lookup.
    waiting.push_back({objectId, std::move(apply), Clock::FrameCount() + FramesToWait});
}

void ReceiveSystemBase::RetryEarlyValues() {
    // Clears entries that were marked in an earlier run but not erased, because a handler threw
    // before the erase below.
    std::erase_if(waiting, [](const NetworkCommandBufferEntry& entry) { return entry.IsApplied; });
    for (NetworkCommandBufferEntry& entry : waiting) {
        if (const Entity entity = FindEntityById(entry.NetworkObjectId); !entity.IsNull()) {
            // Marked first, so that a value whose handler throws is not tried again.
            entry.IsApplied = true;
            entry.Apply(GroupCommands(), entity);
        }
    }
    std::erase_if(waiting, [this](const NetworkCommandBufferEntry& entry) {
        const bool isTooLate = !entry.IsApplied && Clock::FrameCount() >= entry.KeepUntilFrame;
        if (isTooLate) {
            Log::Warning("{0} could not find entity for {1}-{2}", Name(), entry.NetworkObjectId.MemberId(),
                         entry.NetworkObjectId.Id());
        }
        return entry.IsApplied || isTooLate;
    });
    // Up to 255 values may stay; one more drops them all, including those that still had time
    // left.
    if (waiting.size() > MaxWaitingValues) {
        Log::Warning("{0} command buffer overflow. Clearing...", Name());
        waiting.clear();
    }
}

} // namespace Orvane::Battle
