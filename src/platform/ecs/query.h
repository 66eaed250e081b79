#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/query_row.h"

namespace Orvane::Ecs {

class System;
class World;

// Passed to a system's query: the system runs only while the query matches an entity, change filter aside.
inline constexpr struct RequiredTag {
} Required;

// Passed to the query of a system whose update only walks it: the system is passed over while no component that the
// query watches has been written since its last run. As the change filter counts from that run, the system sees the
// same writes as if it had run and found nothing.
inline constexpr struct RunsOnChangesTag {
} RunsOnChanges;

// What can be asked of any query. Entities come in the order of their indexes.
class QueryBase {
public:
    // These apply the change filter.
    bool IsEmpty() const;
    int Count() const;
    std::vector<Entity> Entities() const;
    // Fills a list that the caller keeps, so that no memory is allocated in a frame.
    void CollectEntities(std::vector<Entity>& entities) const;
    // Null when nothing matches.
    Entity FirstEntity() const;
    // Throws unless exactly one entity matches.
    Entity SingleEntity() const;

    // These two ignore it.
    bool IsEmptyIgnoringChanges() const;
    bool Matches(Entity entity) const;

    // For a query outside a system, which has no last run to compare with. See EntityManager::MarkVersion.
    void SetChangedSince(ChangeVersion version);

    // For systems and command buffers.
    const std::shared_ptr<QueryState>& State() const;

protected:
    using Describe = void (*)(QueryFilter&);

    QueryBase() = default;
    QueryBase(Describe describe, const QueryFilter& extra, System& owner, bool isRequired);
    QueryBase(Describe describe, const QueryFilter& extra, System& owner, RunsOnChangesTag);
    QueryBase(Describe describe, const QueryFilter& extra, World& world);

    QueryLoop* BeginLoop() const;

private:
    std::shared_ptr<QueryState> state;
};

// The entities that satisfy some terms. A loop gets one value for each term that is not a mere filter, in order:
//   Entity        the entity (also what a query of filters alone gives)
//   T             a const T&; for a buffer element a const Buffer<T>&; for an object a Ref<T>, null if destroyed
//   Writable<T>   read through -> and *, changed through Write()
// The filters are in query_filter.h.
template <class... Terms>
class Query : public QueryBase {
    using Iterator =
        Detail::QueryIterator<decltype((Detail::TypeList<>() + ... + typename Detail::Term<Terms>::Fetched()))>;

public:
    // Throws when used, until a real one is assigned.
    Query() = default;

    explicit Query(System& owner, const QueryFilter& extra = {}) : QueryBase(AddTerms, extra, owner, false) {}
    Query(System& owner, RequiredTag, const QueryFilter& extra = {}) : QueryBase(AddTerms, extra, owner, true) {}
    Query(System& owner, RunsOnChangesTag, const QueryFilter& extra = {})
        : QueryBase(AddTerms, extra, owner, RunsOnChanges) {}
    explicit Query(World& world, const QueryFilter& extra = {}) : QueryBase(AddTerms, extra, world) {}

    [[gnu::always_inline]] Iterator begin() const { return Iterator(BeginLoop()); }
    std::default_sentinel_t end() const { return {}; }

private:
    static void AddTerms([[maybe_unused]] QueryFilter& filter) { (Detail::Term<Terms>::AddTo(filter), ...); }
};

} // namespace Orvane::Ecs
