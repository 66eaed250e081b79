#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Ecs {

// Entities are stored in blocks of 64 consecutive indexes, so that one word has a bit for each entity of a block.
using BlockBits = std::uint64_t;
inline constexpr unsigned BlockSize = 64;

constexpr unsigned BlockOf(std::int32_t index) {
    return static_cast<unsigned>(index) / BlockSize;
}
constexpr unsigned SlotOf(std::int32_t index) {
    return static_cast<unsigned>(index) % BlockSize;
}
constexpr BlockBits BitOf(std::int32_t index) {
    return BlockBits{1} << SlotOf(index);
}

// Which blocks of a set of bits changed, oldest first, so that a reader who kept the revision it last saw can find
// what changed since then without looking at every block. It forgets its oldest half once it holds twice as many
// entries as there are blocks: a reader that far behind is better off looking at every block anyway.
class BlockLog {
public:
    // With room for its first entries: a log is made with its column, and may first be written long after.
    BlockLog();

    // Moves with every change, and never goes back.
    std::uint64_t Revision() const { return revision; }

    void Note(unsigned block) {
        ++revision;
        // Changes come in runs on one block (an entity gets its components one by one); one entry serves them all.
        if (block == lastBlock) {
            entries.back().Revision = revision;
            return;
        }
        Append(block);
    }

    // How far a reader has read.
    struct Cursor {
        std::uint64_t Revision = 0;
        // Entries ever appended, the forgotten ones too.
        std::uint64_t End = 0;
    };
    Cursor Now() const { return {revision, forgotten + entries.size()}; }

    // Sets in `marks`, which has a bit for every block, the bit of each block that changed after the cursor, and moves
    // the cursor to now. False, and nothing set, when the log no longer reaches back that far, or when more than
    // `limit` entries came since: then it is cheaper to look at every block.
    bool MarkSince(Cursor& cursor, std::size_t limit, std::vector<BlockBits>& marks) const;

private:
    static constexpr unsigned NoBlock = ~0u;

    struct Entry {
        unsigned Block;
        std::uint64_t Revision;
    };

    void Append(unsigned block);

    std::vector<Entry> entries;
    // That of the last entry; none while there are none.
    unsigned lastBlock = NoBlock;
    std::uint64_t revision = 0;
    // How many entries have been let go from the front.
    std::uint64_t forgotten = 0;
    // Twice the number of blocks ever noted, and at least a few dozen.
    std::size_t capacity = 32;
};

} // namespace Orvane::Ecs
