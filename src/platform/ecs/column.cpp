/*
 * Stores one component's values in pages of 64 slots, with versions that tell when each slot last
 * changed. Pages are cut from runs, which grow with the column. A write need not touch its slot's
 * stamp: it can be recorded as a bit under a version shared by the block, and NextTag moves such
 * bits into the stamps once their tag is needed again. A slot's true version is therefore the
 * newest among its stamp, the page's tags and the block's newest tag, and both StampAt and
 * ChangedAmong look at all three.
 */
#include "platform/ecs/column.h"

#include <bit>
#include <memory>

#include "platform/base/large_pages.h"

namespace Orvane::Ecs {

namespace {

constexpr std::align_val_t PageAlignment{alignof(Page)};

// Once a column holds this much, each further run is a whole large page of values: a walk over a large column then
// misses fewer address translations.
constexpr std::size_t LargeColumnBytes = std::size_t{256} << 10;

// A run longer than the longest of small pages is a large page's.
bool IsLargePaged(unsigned blocks, unsigned longestRun) {
    // Allocation and release both ask this with the run's length, so a run is given back in the
    // way it was obtained.
    return blocks > longestRun;
}

} // namespace

Column::Column(const ComponentInfo& info, unsigned ordinal, unsigned blocks) : Info(&info), Ordinal(ordinal) {
    ReserveBlocks(blocks);
    runs.reserve(1);
    // AllocatePage reads runs.back(), so there must be a run from the start.
    AddRun(1);
}

Column::~Column() {
    for (const Block& block : blocks) {
        if (!block.Values) {
            continue;
        }
        // All slots are destructed, present or not, because AllocatePage constructs them all. This
        // has to precede the release of the runs, which own the memory.
        for (unsigned slot = 0; slot < BlockSize; ++slot) {
            Info->Destruct(block.Value(slot, Info->Size));
        }
    }
    for (const Run& run : runs) {
        if (IsLargePaged(run.Blocks, LongestRun)) {
            FreeLargePaged(run.Values, std::size_t{run.Blocks} * BlockSize * Info->Size);
        } else {
            ::operator delete(run.Values, PageAlignment);
        }
        delete[] run.Versions;
    }
}

ChangeVersion Column::StampAt(std::int32_t index) const {
    const Page& page = *blocks[BlockOf(index)].Versions;
    const NewestTag& newest = newestTags[BlockOf(index)];
    const BlockBits bit = BitOf(index);
    ChangeVersion stamp = page.Stamps[SlotOf(index)];
    const auto take = [&stamp](ChangeVersion version) {
        if (IsNewer(version, stamp)) {
            stamp = version;
        }
    };
    if (newest.Written & bit) {
        take(newest.Version);
    }
    for (int tag = static_cast<int>(PageTag::First); tag <= static_cast<int>(PageTag::Last); ++tag) {
        if (page.Tagged[tag] & bit) {
            take(page.TagVersions[tag]);
        }
    }
    return stamp;
}

void Column::NextTag(unsigned block, ChangeVersion version) {
    Page& page = *blocks[block].Versions;
    NewestTag& newest = newestTags[block];
    // The newest tag's bits live outside the page until now; they join the page before the block
    // moves on to another tag.
    if (newest.Tag != PageTag::None) {
        page.Tagged[static_cast<int>(newest.Tag)] |= newest.Written;
    }
    // Tags are used in a circle, from Last back to First. For a block without a tag, the sum
    // relies on None standing just before First.
    const int next = newest.Tag == PageTag::Last ? static_cast<int>(PageTag::First) : static_cast<int>(newest.Tag) + 1;
    const ChangeVersion retired = page.TagVersions[next];
    // The tag is about to get a new version, so the slots still marked with its old one save that
    // in their stamps, unless a stamp is already newer. Each round clears the lowest bit: 0b1010
    // visits slot 1, then slot 3.
    for (BlockBits rest = page.Tagged[next]; rest != 0; rest &= rest - 1) {
        ChangeVersion& stamp = page.Stamps[std::countr_zero(rest)];
        if (IsNewer(retired, stamp)) {
            stamp = retired;
        }
    }
    page.Tagged[next] = 0;
    page.TagVersions[next] = version;
    newest = {.Written = 0, .Version = version, .Tag = static_cast<PageTag>(next)};
}

// A slot changed if any version that it holds is newer.
BlockBits Column::ChangedAmong(unsigned block, BlockBits candidates, ChangeVersion since) const {
    const Block stored = BlockAt(block);
    candidates &= stored.Present;
    if (candidates == 0) {
        return 0;
    }
    const Page& page = *stored.Versions;
    const NewestTag& newest = newestTags[block];
    BlockBits changed = IsNewer(newest.Version, since) ? newest.Written : 0;
    for (int tag = static_cast<int>(PageTag::First); tag <= static_cast<int>(PageTag::Last); ++tag) {
        if (IsNewer(page.TagVersions[tag], since)) {
            changed |= page.Tagged[tag];
        }
    }
    changed &= candidates;
    // Only slots that no tag has shown as changed need their stamps read: with candidates 0b0111
    // and 0b0010 already found, slots 0 and 2 are left.
    for (BlockBits rest = candidates & ~changed; rest != 0; rest &= rest - 1) {
        const int slot = std::countr_zero(rest);
        changed |= BlockBits{IsNewer(page.Stamps[slot], since)} << slot;
    }
    return changed;
}

void Column::ReserveBlocks(unsigned count) {
    blocks.reserve(std::size_t{count} + 1);
    newestTags.reserve(count);
}

// The block must have no page yet: a second call would put a new one in its place, and the old
// values would never be destructed.
void Column::AllocatePage(unsigned block) {
    if (block >= blockCount) {
        blockCount = block + 1;
        // One entry more than there are blocks; the last holds no page. Blocks skipped on the way
        // to a high index stay empty too.
        blocks.resize(blockCount + 1);
        newestTags.resize(blockCount);
    }
    const std::size_t pageSize = std::size_t{BlockSize} * Info->Size;
    if (usedInRun == runs.back().Blocks) {
        unsigned length = std::min(runs.back().Blocks * 2, LongestRun);
        // At 16 bytes a value a page takes 1024 bytes, so a column reaches this size at 256
        // blocks. Until then runs double, from 1 page up to LongestRun.
        if (blockCount * pageSize >= LargeColumnBytes && pageSize < LargePageSize / LongestRun) {
            length = static_cast<unsigned>(LargePageSize / pageSize);
        }
        // Room is made first, so that the push_back in AddRun cannot throw after the new memory
        // has left its owner.
        runs.reserve(runs.size() + 1);
        AddRun(length);
    }
    const Run& run = runs.back();
    Block& taken = blocks[block];
    taken.Values = run.Values + usedInRun * pageSize;
    taken.Versions = run.Versions + usedInRun;
    ++usedInRun;
    for (unsigned slot = 0; slot < BlockSize; ++slot) {
        Info->Construct(taken.Value(slot, Info->Size));
    }
}

// Its values are constructed as its pages are taken.
void Column::AddRun(unsigned length) {
    // Held by a unique_ptr so that the versions are freed if the allocation of the values throws.
    std::unique_ptr<Page[]> versions(new Page[length]);
    const std::size_t runBytes = length * std::size_t{BlockSize} * Info->Size;
    auto* values = static_cast<std::byte*>(IsLargePaged(length, LongestRun) ? AllocateLargePaged(runBytes)
                                                                            : ::operator new(runBytes, PageAlignment));
    runs.push_back({.Values = values, .Versions = versions.release(), .Blocks = length});
    usedInRun = 0;
}

} // namespace Orvane::Ecs
