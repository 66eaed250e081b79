#include "platform/ecs/column.h"

#include <bit>
#include <cstring>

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

void Column::NextTag(unsigned block, ChangeVersion version) {
    Page& page = *blocks[block].Values;
    NewestTag& newest = newestTags[block];
    const PageTag next =
        newest.Tag == PageTag::Last ? PageTag::First : static_cast<PageTag>(static_cast<int>(newest.Tag) + 1);
    // The slots that bear the tag, eight at a time: a byte of `found` has its high bit set where the mark equals it.
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Lows = Ones * 0x7f;
    for (unsigned word = 0; word < BlockSize / 8; ++word) {
        std::uint64_t marks;
        std::memcpy(&marks, &page.Marks[std::size_t{word} * 8], sizeof(marks));
        const std::uint64_t differ = marks ^ (Ones * static_cast<std::uint64_t>(next));
        for (std::uint64_t found = ~(((differ & Lows) + Lows) | differ | Lows); found != 0; found &= found - 1) {
            const unsigned slot = word * 8 + std::countr_zero(found) / 8;
            page.Stamps[slot] = page.TagVersions[static_cast<int>(next)];
            page.Marks[slot] = PageTag::None;
        }
    }
    page.TagVersions[static_cast<int>(next)] = version;
    newest = {version, next};
}

BlockBits Column::ChangedAmong(unsigned block, BlockBits candidates, ChangeVersion since) const {
    const Block stored = BlockAt(block);
    BlockBits changed = 0;
    for (BlockBits rest = candidates & stored.Present; rest != 0; rest &= rest - 1) {
        const int slot = std::countr_zero(rest);
        changed |= BlockBits{IsNewer(stored.Values->StampOf(slot), since)} << slot;
    }
    return changed;
}

void Column::AllocatePage(unsigned block) {
    if (block >= blockCount) {
        blockCount = block + 1;
        blocks.resize(blockCount + 1);
        newestTags.resize(blockCount);
    }
    const std::size_t size = sizeof(Page) + std::size_t{BlockSize} * Info->Size;
    auto* page = new (::operator new(size, PageAlignment)) Page();
    for (unsigned slot = 0; slot < BlockSize; ++slot) {
        Info->Construct(page->Value(slot, Info->Size));
    }
    blocks[block].Values = page;
}

} // namespace Orvane::Ecs
