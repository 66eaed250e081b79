#include "platform/ecs/blocks.h"

#include <algorithm>
#include <utility>

namespace Orvane::Ecs {

BlockLog::BlockLog() {
    entries.reserve(capacity);
}

void BlockLog::Append(unsigned block) {
    capacity = std::max(capacity, std::size_t{2} * (block + 1));
    if (entries.size() >= capacity) {
        const std::size_t dropped = entries.size() / 2;
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(dropped));
        forgotten += dropped;
    }
    // Grown at once to all that it may hold, rather than by doubling.
    if (entries.size() == entries.capacity()) {
        entries.reserve(capacity);
    }
    entries.push_back({block, revision});
    lastBlock = block;
}

bool BlockLog::MarkSince(Cursor& cursor, std::size_t limit, std::vector<BlockBits>& marks) const {
    const Cursor seen = std::exchange(cursor, Now());
    if (seen.Revision == revision) {
        return true;
    }
    // The last entry that the reader saw may have taken more changes of its block since, so it must still be here.
    if (seen.End < forgotten || (seen.End == forgotten && seen.End != 0)) {
        return false;
    }
    std::size_t first = seen.End - forgotten;
    if (first > 0 && entries[first - 1].Revision > seen.Revision) {
        --first;
    }
    if (entries.size() - first > limit) {
        return false;
    }
    for (std::size_t entry = first; entry < entries.size(); ++entry) {
        marks[entries[entry].Block / BlockSize] |= BlockBits{1} << entries[entry].Block % BlockSize;
    }
    return true;
}

} // namespace Orvane::Ecs
