#include "platform/ecs/column.h"

#include <bit>

namespace Orvane::Ecs {

namespace {

constexpr std::align_val_t PageAlignment{alignof(Page)};

} // namespace

Column::~Column() {
    for (const Block& block : blocks) {
        if (!block.Values) {
            continue;
        }
        for (unsigned slot = 0; slot < BlockSize; ++slot) {
            Info->Destruct(block.Values->Value(slot, Info->Size));
        }
        ::operator delete(block.Values, PageAlignment);
    }
}

BlockBits Column::ChangedAmong(unsigned block, BlockBits candidates, ChangeVersion since) const {
    const Block stored = BlockAt(block);
    BlockBits changed = 0;
    for (BlockBits rest = candidates & stored.Present; rest != 0; rest &= rest - 1) {
        const int slot = std::countr_zero(rest);
        changed |= BlockBits{IsNewer(stored.Values->Stamps[slot], since)} << slot;
    }
    return changed;
}

void Column::AllocatePage(unsigned block) {
    if (block >= blockCount) {
        blockCount = block + 1;
        blocks.resize(blockCount);
    }
    const std::size_t size = sizeof(Page) + std::size_t{BlockSize} * Info->Size;
    auto* page = new (::operator new(size, PageAlignment)) Page();
    for (unsigned slot = 0; slot < BlockSize; ++slot) {
        Info->Construct(page->Value(slot, Info->Size));
    }
    blocks[block].Values = page;
}

} // namespace Orvane::Ecs
