#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ecs/entity_store.h"
#include "platform/ecs/query_filter.h"

namespace Orvane::Ecs {

// The entities of one block that a query matches.
struct BlockMatch {
    unsigned Block;
    BlockBits Bits;
};

// A filter bound to the columns of a world, and its last answer. Shared by a Query, its system and the commands that
// were recorded for it.
class QueryState {
public:
    explicit QueryState(QueryFilter filter) : filter(std::move(filter)) {}

    void Bind(EntityStore& bound);
    EntityStore& Store() const;

    // These two ignore the change filter. The list has no block without a match.
    const std::vector<BlockMatch>& Matches() {
        if (checkedEpoch != *epoch) {
            Refresh();
        }
        return matches;
    }
    BlockBits Narrow(unsigned block, BlockBits candidates) const;

    bool HasChangeFilter() const { return !watched.empty(); }
    // The same, known before the query is bound.
    bool WatchesChanges() const;
    // False when it is plain, without looking at any entity, that none passes the change filter.
    bool MayHaveChanges(ChangeVersion since) const;
    BlockBits ChangedAmong(BlockMatch match, ChangeVersion since) const;
    void Collect(ChangeVersion since, std::vector<Entity>& entities);

    // What the change filter compares with.
    ChangeVersion Since = 0;

private:
    friend class QueryLoop;

    struct Condition {
        const Column* Source;
        QueryRule Rule;
    };

    // Where the changes that concern the matches are noted, and how far they have been read.
    struct Source {
        const BlockLog* Log;
        BlockLog::Cursor Seen;
    };

    bool Mentions(ComponentType type, std::initializer_list<QueryRule> rules) const;
    void AddCondition(QueryRule rule, ComponentType type);
    void AddSource(const BlockLog& log);
    void Refresh();
    bool MarkChangedBlocks();
    void Rematch();
    void RematchAll();

    static constexpr std::uint64_t UnboundEpoch = 1;

    const std::uint64_t* epoch = &UnboundEpoch;
    std::uint64_t checkedEpoch = 0;
    bool isMatched = false;
    std::vector<BlockMatch> matches;
    std::vector<Condition> conditions;
    std::vector<Source> sources;
    // A bit for each block to look at again, and room to rebuild the matches without allocating in every frame.
    std::vector<BlockBits> changedBlocks;
    std::vector<BlockMatch> gained;
    std::vector<BlockMatch> rebuilt;
    std::vector<const Column*> watched;
    std::vector<Column*> fetched;
    std::vector<Column*> written;
    Ref<EntityStore> store;
    QueryFilter filter;
};

// One pass over a query. It visits the entities that matched when it began and still do when their turn comes, so the
// body of a loop may do anything to the world.
class QueryLoop {
public:
    explicit QueryLoop(EntityStore& store) : store(store) {}

    // Null when there is nothing to visit; otherwise End must follow.
    static QueryLoop* Begin(const std::shared_ptr<QueryState>& query, ChangeVersion since);
    void End() noexcept;

    // The next entities to visit, given those of the current block that have not been yet; 0 at the end.
    BlockBits Advance(BlockBits unvisited);

    EntityStore& Store() const { return store; }
    std::int32_t FirstIndex() const { return static_cast<std::int32_t>(block * BlockSize); }
    std::byte* ValuesOf(std::size_t fetch) const { return state->fetched[fetch]->BlockAt(block).Values; }
    // What a write of the term marks in the page: Advance has made it stand for the loop's version.
    PageTag TagOf(std::size_t fetch) const { return state->fetched[fetch]->TagAt(block); }
    // The slots of the block that the loop wrote through the term since it came to the block, with the tag of TagOf.
    void NoteWrites(std::size_t fetch, PageTag tag, BlockBits written) const {
        state->fetched[fetch]->NoteWrites(block, tag, written);
    }

private:
    EntityStore& store;
    std::shared_ptr<QueryState> state;
    std::optional<EntityStore::Pin> pin;
    std::vector<BlockMatch> snapshot;
    std::uint64_t snapshotEpoch = 0;
    std::size_t next = 0;
    unsigned block = 0;
};

} // namespace Orvane::Ecs
