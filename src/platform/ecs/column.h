#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ecs/blocks.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {

// The values of one component in one block, behind their stamps. A page never moves, and all its values stay
// constructed for as long as the column exists: that is why no reference to a component can dangle.
struct alignas(64) Page {
    ChangeVersion Stamps[BlockSize];

    std::byte* Value(unsigned slot, std::size_t size) { return reinterpret_cast<std::byte*>(this + 1) + slot * size; }
};

// One component of all the entities of a world, by entity index.
class Column {
public:
    struct Block {
        BlockBits Present = 0;
        // Never set without the bit in Present.
        BlockBits Enabled = 0;
        Page* Values = nullptr;
    };

    // Stands in for the column of any type that no entity has had yet.
    Column() = default;
    Column(const ComponentInfo& info, unsigned ordinal) : Info(&info), Ordinal(ordinal) {}
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    ~Column();

    unsigned BlockCount() const { return blockCount; }
    Block BlockAt(unsigned block) const { return block < blockCount ? blocks[block] : Block(); }
    bool Has(std::int32_t index) const { return BlockAt(BlockOf(index)).Present & BitOf(index); }
    bool IsEnabled(std::int32_t index) const { return BlockAt(BlockOf(index)).Enabled & BitOf(index); }

    // These three need an index that has, or has had, the component.
    void* ValueAt(std::int32_t index) const { return blocks[BlockOf(index)].Values->Value(SlotOf(index), Info->Size); }
    ChangeVersion StampAt(std::int32_t index) const { return blocks[BlockOf(index)].Values->Stamps[SlotOf(index)]; }
    void Stamp(std::int32_t index, ChangeVersion version) {
        blocks[BlockOf(index)].Values->Stamps[SlotOf(index)] = version;
        LastWrite = version;
    }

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
    void AllocatePage(unsigned block);

    unsigned blockCount = 0;
    std::vector<Block> blocks;
    BlockLog changes;
};

} // namespace Orvane::Ecs
