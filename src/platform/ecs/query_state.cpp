/*
 * Binds a filter's terms to the columns of a store and keeps a list, in block order, of the blocks
 * that hold matching entities. Bind comes first; after it, Matches calls Refresh whenever the
 * store's epoch has moved, and Refresh looks again at the blocks named by the logs, or at every
 * block when the logs cannot serve. The change filter stays out of that list and is applied to it
 * afterwards, against a version. A loop works on a copy of the list, which it narrows again once
 * the epoch has moved, so its body may change the world.
 */
#include "platform/ecs/query_state.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "platform/base/exception.h"

namespace Orvane::Ecs {

QueryFilter& QueryFilter::Add(QueryRule rule, ComponentType type) {
    terms.push_back({rule, type});
    return *this;
}

void QueryState::Bind(EntityStore& bound) {
    using enum QueryRule;
    store = &bound;
    epoch = &bound.Epoch();
    for (const auto [rule, type] : filter.Terms()) {
        Column* column = &bound.ColumnOf(type);
        if (rule == Read || rule == Write) {
            // The order of these pushes matters: the row iterator finds a column by its position
            // among the terms that fetch, so index 1 must be the second Read or Write.
            fetched.push_back(column);
            // With would contradict a Disabled term on the same component and match nothing.
            // Present leaves the choice of state to the other term.
            AddCondition(Mentions(type, {Present, Disabled}) ? Present : With, type);
            if (rule == Write) {
                written.push_back(column);
            }
        } else if (rule == Changed) {
            watched.push_back(column);
            // With would also be wrong beside AnyOf, where it would make one alternative
            // compulsory, and beside Without, where no entity could pass.
            if (!Mentions(type, {Present, Disabled, AnyOf, Without})) {
                AddCondition(With, type);
            }
        } else if (rule != Include) {
            AddCondition(rule, type);
        }
    }
    for (const ComponentType hiding : {ComponentType::Of<BlueprintTag>(), ComponentType::Of<DisabledTag>()}) {
        if (!Mentions(hiding, {With, AnyOf, Present, Changed, Include, Read, Write})) {
            AddCondition(Absent, hiding);
        }
    }
    bool needsComponent = false;
    for (const auto [column, rule] : conditions) {
        AddSource(column->Changes());
        needsComponent |= rule != Without && rule != Absent;
    }
    // A query that only excludes also gains and loses entities that are in none of its columns. Any other learns of
    // an entity's end from its columns, which it leaves first.
    if (!needsComponent) {
        AddSource(bound.ExistingChanges());
    }
    // A system may first find work long after its world was made, as the effects' systems do at the first effect:
    // its first refreshes find room made with the world.
    constexpr std::size_t ReservedBlocks = 8;
    // One bit for each block, rounded up to whole words: BlockSize + 1 blocks take two words. An
    // empty store still gets one.
    changedBlocks.resize(std::max<std::size_t>(1, (bound.ExistingBits().size() + BlockSize - 1) / BlockSize));
    matches.reserve(ReservedBlocks);
    gained.reserve(ReservedBlocks);
    rebuilt.reserve(ReservedBlocks);
}

EntityStore& QueryState::Store() const {
    if (!store) {
        throw InvalidOperationException("A system's query cannot be used before OnCreate");
    }
    return *store;
}

bool QueryState::Mentions(ComponentType type, std::initializer_list<QueryRule> rules) const {
    return std::ranges::any_of(filter.Terms(), [&](const QueryFilter::Term& term) {
        return term.Type == type && std::ranges::find(rules, term.Rule) != rules.end();
    });
}

void QueryState::AddCondition(QueryRule rule, ComponentType type) {
    conditions.push_back({&store->ColumnOf(type), rule});
}

void QueryState::AddSource(const BlockLog& log) {
    // Two conditions may name the same column, as Read and Disabled on one component do, and its
    // log needs reading only once.
    if (std::ranges::find(sources, &log, &Source::Log) == sources.end()) {
        sources.push_back({&log, {}});
    }
}

// Each condition clears bits from the candidates, except AnyOf, whose columns are first joined and
// then applied together at the end. With candidates 1111, a Without column enabled in 0011 leaves
// 1100; AnyOf columns enabled in 0100 and 0001 join to 0101, so 0100 remains if that entity
// exists. No bit is ever added to the candidates, which QueryLoop::Advance relies on.
BlockBits QueryState::Narrow(unsigned block, BlockBits candidates) const {
    BlockBits anyOf = 0;
    bool asksAnyOf = false;
    for (const auto [column, rule] : conditions) {
        const Column::Block stored = column->BlockAt(block);
        switch (rule) {
        case QueryRule::AnyOf:
            asksAnyOf = true;
            anyOf |= stored.Enabled;
            break;
        case QueryRule::Without:
            candidates &= ~stored.Enabled;
            break;
        case QueryRule::Present:
            candidates &= stored.Present;
            break;
        case QueryRule::Absent:
            candidates &= ~stored.Present;
            break;
        case QueryRule::Disabled:
            candidates &= stored.Present & ~stored.Enabled;
            break;
        default:
            // Only With comes here: Bind turns Read, Write and Changed into other conditions and
            // adds none for Include.
            candidates &= stored.Enabled;
        }
        if (candidates == 0) {
            return 0;
        }
    }
    return candidates & store->ExistingBits()[block] & (asksAnyOf ? anyOf : ~BlockBits{0});
}

void QueryState::Refresh() {
    checkedEpoch = *epoch;
    if (!isMatched || !MarkChangedBlocks()) {
        RematchAll();
        return;
    }
    Rematch();
}

// False when some log no longer reaches back to what was seen of it, or has so much to tell that looking at every
// block costs less.
bool QueryState::MarkChangedBlocks() {
    const std::size_t blockCount = Store().ExistingBits().size();
    changedBlocks.resize((blockCount + BlockSize - 1) / BlockSize);
    // A quarter of the blocks, but at least 8: 400 blocks give 100, and 20 blocks give 8 instead
    // of 5.
    const std::size_t limit = std::max<std::size_t>(8, blockCount / 4);
    // Each log lies in its column, apart from the others: all are asked for before the first is read.
    for (const Source& source : sources) {
        __builtin_prefetch(source.Log);
        __builtin_prefetch(reinterpret_cast<const std::byte*>(source.Log) + sizeof(BlockLog) - 1);
    }
    for (Source& source : sources) {
        if (!source.Log->MarkSince(source.Seen, limit, changedBlocks)) {
            // Logs read before this one may have left marks behind. RematchAll, which the caller
            // runs next, clears them.
            return false;
        }
    }
    return true;
}

// Looks again at the marked blocks only, and clears their marks. The matches stay in the order of their blocks.
void QueryState::Rematch() {
    gained.clear();
    bool hasLost = false;
    auto next = matches.begin();
    for (std::size_t word = 0; word < changedBlocks.size(); ++word) {
        // Taking the word out clears its marks for the next refresh. Each step drops the lowest
        // set bit, so blocks come in ascending order and the search below can go on from where the
        // last one ended.
        for (BlockBits rest = std::exchange(changedBlocks[word], 0); rest != 0; rest &= rest - 1) {
            const auto block = static_cast<unsigned>(word * BlockSize + std::countr_zero(rest));
            const BlockBits bits = Narrow(block, ~BlockBits{0});
            next = std::ranges::lower_bound(next, matches.end(), block, {}, &BlockMatch::Block);
            if (next != matches.end() && next->Block == block) {
                // A block that lost its last entity stays in the list with no bits for now;
                // erasing it here would shift the rest under the search.
                next->Bits = bits;
                hasLost |= bits == 0;
            } else if (bits != 0) {
                gained.push_back({block, bits});
            }
        }
    }
    // Where only bits within listed blocks changed, the list is already right and nothing is
    // copied.
    if (gained.empty() && !hasLost) {
        return;
    }
    rebuilt.clear();
    auto incoming = gained.begin();
    // Merges two lists that are both sorted by block, leaving out the emptied ones: matches 2, 5
    // (empty) and 9 with gained 4 and 12 become 2, 4, 9 and 12.
    for (const BlockMatch kept : matches) {
        for (; incoming != gained.end() && incoming->Block < kept.Block; ++incoming) {
            rebuilt.push_back(*incoming);
        }
        if (kept.Bits != 0) {
            rebuilt.push_back(kept);
        }
    }
    rebuilt.insert(rebuilt.end(), incoming, gained.end());
    std::swap(matches, rebuilt);
}

void QueryState::RematchAll() {
    const EntityStore& bound = Store();
    for (Source& source : sources) {
        // The scan below covers everything logged so far, so the next refresh needs only what
        // comes after this point.
        source.Seen = source.Log->Now();
    }
    std::ranges::fill(changedBlocks, 0);
    isMatched = true;

    std::size_t blockCount = bound.ExistingBits().size();
    for (const auto [column, rule] : conditions) {
        // An entity must be in each of these columns, so blocks past the end of the shortest
        // cannot match. AnyOf sets no such bound, since another of its columns may reach further.
        if (rule == QueryRule::With || rule == QueryRule::Present || rule == QueryRule::Disabled) {
            blockCount = std::min<std::size_t>(blockCount, column->BlockCount());
        }
    }
    matches.clear();
    for (unsigned block = 0; block < blockCount; ++block) {
        if (const BlockBits bits = Narrow(block, ~BlockBits{0})) {
            matches.push_back({block, bits});
        }
    }
}

bool QueryState::WatchesChanges() const {
    return std::ranges::any_of(filter.Terms(),
                               [](const QueryFilter::Term& term) { return term.Rule == QueryRule::Changed; });
}

bool QueryState::MayHaveChanges(ChangeVersion since) const {
    // LastWrite speaks for a whole column, so true is no promise that an entity of the matches has
    // changed.
    return watched.empty() ||
           std::ranges::any_of(watched, [since](const Column* column) { return IsNewer(column->LastWrite, since); });
}

BlockBits QueryState::ChangedAmong(BlockMatch match, ChangeVersion since) const {
    BlockBits changed = watched.empty() ? match.Bits : 0;
    for (const Column* column : watched) {
        // One changed component is enough, so later columns are asked only about slots not found
        // yet: of 0111, if the first column reports 0001, the second is asked about 0110.
        changed |= column->ChangedAmong(match.Block, match.Bits & ~changed, since);
    }
    return changed;
}

void QueryState::Collect(ChangeVersion since, std::vector<Entity>& entities) {
    entities.clear();
    for (const BlockMatch match : Matches()) {
        for (BlockBits rest = ChangedAmong(match, since); rest != 0; rest &= rest - 1) {
            const unsigned index = match.Block * BlockSize + std::countr_zero(rest);
            entities.push_back(store->EntityAt(static_cast<std::int32_t>(index)));
        }
    }
}

QueryLoop* QueryLoop::Begin(const std::shared_ptr<QueryState>& query, ChangeVersion since) {
    // The version test comes first because it is cheap: when nothing was written, the matches are
    // not even refreshed.
    if (!query->MayHaveChanges(since) || query->Matches().empty()) {
        return nullptr;
    }
    QueryLoop& loop = query->store->BorrowLoop();
    loop.state = query;
    loop.pin.emplace(loop.store);
    // A copy, because the body may cause the query's own list to be refreshed while this pass
    // still walks it.
    loop.snapshot = query->matches;
    loop.snapshotEpoch = loop.store.Epoch();
    loop.next = 0;
    if (query->HasChangeFilter()) {
        for (BlockMatch& match : loop.snapshot) {
            // This may leave blocks without bits in the snapshot. Advance steps over them, so a
            // loop that is not null may still visit nothing.
            match.Bits = query->ChangedAmong(match, since);
        }
    }
    return &loop;
}

void QueryLoop::End() noexcept {
    // The last pin may take the store with it, and so this loop.
    const EntityStore::Pin last(store);
    pin.reset();
    state.reset();
    store.ReturnLoop(*this);
}

BlockBits QueryLoop::Advance(BlockBits unvisited) {
    if (store.IsHalted()) {
        return 0;
    }
    const bool isStale = snapshotEpoch != store.Epoch();
    // Bits are left over only when the epoch moved in the middle of a block, so they are always
    // tested again.
    BlockBits bits = unvisited != 0 ? state->Narrow(block, unvisited) : 0;
    for (; bits == 0 && next < snapshot.size(); ++next) {
        block = snapshot[next].Block;
        // The snapshot's epoch is never renewed, so after one change every later block is narrowed
        // before it is visited.
        bits = isStale ? state->Narrow(block, snapshot[next].Bits) : snapshot[next].Bits;
    }
    if (bits != 0) {
        // Said here once, so that a write in the loop costs only its own mark.
        for (Column* column : state->written) {
            // Set before the body runs, even if it then writes nothing. The tag must be prepared
            // before the iterator reads it through TagOf, right after this call.
            column->LastWrite = store.Version();
            column->PrepareTag(block, store.Version());
        }
    }
    return bits;
}

} // namespace Orvane::Ecs
