#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ecs/blocks.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {

// The tag of one of the last versions in which a loop wrote into a page (see Page). A type of its own rather than a
// byte, so that it is not taken for a number.
enum class PageTag : std::uint8_t { None = 0, First = 1, Last = 15 };

// The stamps of one component's values in one block. The values themselves lie apart (see Column::Block), so that the
// values of neighbouring blocks lie one after another. Neither moves, and all the values stay constructed for as long
// as the column exists: that is why no reference to a component can dangle.
//
// A loop does not put its version in the stamp of each slot that it writes, nor anything else in the page: it gathers
// the slots that it wrote in a word of its own and adds them, once it leaves the block, to those of the page's newest
// tag, which the column keeps beside the tag (see Column::NewestTag), on a line that the loop has read anyway. The last
// versions in which loops wrote into the page have a tag each (see Column::PrepareTag), and each tag the slots written
// in its version; before a tag stands for a new version, the slots that it holds are given its version as their stamp.
// A slot's stamp is the newest of its own and those of the tags that hold it: versions only grow, so that is the
// version of its last write.
struct alignas(64) Page {
    // By tag; no slot is held by tag 0.
    ChangeVersion TagVersions[static_cast<int>(PageTag::Last) + 1] = {};
    // The slots of each tag but the newest, whose slots the column holds until another tag follows it.
    BlockBits Tagged[static_cast<int>(PageTag::Last) + 1] = {};
    ChangeVersion Stamps[BlockSize] = {};
};

// One component of all the entities of a world, by entity index.
class Column {
public:
    struct Block {
        BlockBits Present = 0;
        // Never set without the bit in Present.
        BlockBits Enabled = 0;
        // The block's values, a slot after another, and their stamps; both null until the block first has one.
        std::byte* Values = nullptr;
        Page* Versions = nullptr;

        std::byte* Value(std::size_t slot, std::size_t size) const { return Values + slot * size; }
    };

    // Stands in for the column of any type that no entity has had yet.
    Column() = default;
    // The first page is made with the column, and the table of blocks has room for `blocks` of them, so that the first
    // entity to have the component, often in the middle of a battle, needs no memory.
    Column(const ComponentInfo& info, unsigned ordinal, unsigned blocks);
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    ~Column();

    unsigned BlockCount() const { return blockCount; }
    // Without a branch, so that a loop of look-ups reads the column's fields once: beyond the last block lies an empty
    // one.
    Block BlockAt(unsigned block) const { return blocks[std::min(block, blockCount)]; }
    bool Has(std::int32_t index) const { return BlockAt(BlockOf(index)).Present & BitOf(index); }
    bool IsEnabled(std::int32_t index) const { return BlockAt(BlockOf(index)).Enabled & BitOf(index); }

    // These three need an index that has, or has had, the component.
    void* ValueAt(std::int32_t index) const { return blocks[BlockOf(index)].Value(SlotOf(index), Info->Size); }
    ChangeVersion StampAt(std::int32_t index) const;
    // A write from elsewhere than a loop joins the newest tag if that stands for its version, and is stamped otherwise.
    void Stamp(std::int32_t index, ChangeVersion version) {
        NewestTag& newest = newestTags[BlockOf(index)];
        if (newest.Version == version) {
            newest.Written |= BitOf(index);
        } else {
            blocks[BlockOf(index)].Versions->Stamps[SlotOf(index)] = version;
        }
        LastWrite = version;
    }
    // Makes the newest tag of the block's page stand for the version, for a loop that is about to mark what it writes
    // there. Versions only grow, so a page's newest tag stands for the newest version that it holds.
    void PrepareTag(unsigned block, ChangeVersion version) {
        if (newestTags[block].Version != version) [[unlikely]] {
            NextTag(block, version);
        }
    }
    PageTag TagAt(unsigned block) const { return block < blockCount ? newestTags[block].Tag : PageTag::None; }
    // What a loop wrote in the block while the tag was its page's newest.
    void NoteWrites(unsigned block, PageTag tag, BlockBits written) {
        NewestTag& newest = newestTags[block];
        if (newest.Tag == tag) [[likely]] {
            newest.Written |= written;
        } else {
            blocks[block].Versions->Tagged[static_cast<int>(tag)] |= written;
        }
    }

    // Room in the table of blocks for that many: the store gives every column room for all of its blocks.
    void ReserveBlocks(unsigned count);

    // Sets the bits of an absent component. Its value is whatever the slot held before.
    void Insert(std::int32_t index) {
        if (!BlockAt(BlockOf(index)).Values) {
            AllocatePage(BlockOf(index));
        }
        Block& block = blocks[BlockOf(index)];
        block.Present |= BitOf(index);
        block.Enabled |= BitOf(index);
        changes.Note(BlockOf(index));
    }

    void Erase(std::int32_t index) {
        Block& block = blocks[BlockOf(index)];
        block.Present &= ~BitOf(index);
        block.Enabled &= ~BitOf(index);
        changes.Note(BlockOf(index));
    }

    void Toggle(std::int32_t index) {
        blocks[BlockOf(index)].Enabled ^= BitOf(index);
        changes.Note(BlockOf(index));
    }

    // Those of `candidates` that have the component and whose stamp is newer than `since`.
    BlockBits ChangedAmong(unsigned block, BlockBits candidates, ChangeVersion since) const;

    // The blocks whose bits changed. Queries keep their matches for as long as it stands still, and then look again
    // only at those blocks.
    const BlockLog& Changes() const { return changes; }
    std::uint64_t Revision() const { return changes.Revision(); }

    // No stamp in the column is newer than this.
    ChangeVersion LastWrite = 0;
    const ComponentInfo* const Info = nullptr;
    // The place of the column among those of its world.
    const unsigned Ordinal = 0;

private:
    // A page's newest tag, the version that it stands for (0 before the first) and the slots written in it, apart
    // from the blocks, which queries read in bulk.
    struct NewestTag {
        BlockBits Written = 0;
        ChangeVersion Version = 0;
        PageTag Tag = PageTag::None;
    };

    // Pages are made in runs, each for twice as many blocks as the last up to LongestRun: the values of the blocks
    // that the column gains one after another lie one after another, and a loop reads them as it would an array.
    struct Run {
        std::byte* Values;
        Page* Versions;
        unsigned Blocks;
    };
    static constexpr unsigned LongestRun = 32;

    void AllocatePage(unsigned block);
    void AddRun(unsigned length);
    void NextTag(unsigned block, ChangeVersion version);

    std::vector<Run> runs;
    // Of the last run's blocks.
    unsigned usedInRun = 0;
    unsigned blockCount = 0;
    // One more than blockCount: the last is the empty block.
    std::vector<Block> blocks = std::vector<Block>(1);
    std::vector<NewestTag> newestTags;
    BlockLog changes;
};

} // namespace Orvane::Ecs
