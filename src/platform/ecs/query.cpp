/*
 * Turns a query's terms and extra filter into a shared QueryState, then answers questions from it.
 * The state is handed to a system to adopt, or bound at once to a world's store. Every question
 * goes through State(), which throws for a default-made query. Most walk the matched blocks, where
 * ChangedAmong leaves a bit for each entity that passes the change filter against Since.
 */
#include "platform/ecs/query.h"

#include <bit>

#include "platform/base/exception.h"
#include "platform/ecs/world.h"

namespace Orvane::Ecs {

namespace {

// The filter is taken by value, so the terms that describe adds stay out of the caller's `extra`.
std::shared_ptr<QueryState> MakeState(void (*describe)(QueryFilter&), QueryFilter filter) {
    describe(filter);
    return std::make_shared<QueryState>(std::move(filter));
}

} // namespace

QueryBase::QueryBase(Describe describe, const QueryFilter& extra, System& owner, bool isRequired)
    : state(MakeState(describe, extra)) {
    owner.Adopt(state, isRequired);
}

QueryBase::QueryBase(Describe describe, const QueryFilter& extra, System& owner, RunsOnChangesTag)
    : state(MakeState(describe, extra)) {
    owner.Adopt(state, false);
    owner.awaited = state.get();
}

QueryBase::QueryBase(Describe describe, const QueryFilter& extra, World& world) : state(MakeState(describe, extra)) {
    state->Bind(world.Store());
}

const std::shared_ptr<QueryState>& QueryBase::State() const {
    if (!state) {
        throw InvalidOperationException("The query belongs to no world");
    }
    return state;
}

QueryLoop* QueryBase::BeginLoop() const {
    return QueryLoop::Begin(State(), State()->Since);
}

Entity QueryBase::FirstEntity() const {
    QueryState& query = *State();
    if (!query.MayHaveChanges(query.Since)) {
        return {};
    }
    for (const BlockMatch match : query.Matches()) {
        if (const BlockBits bits = query.ChangedAmong(match, query.Since)) {
            // The lowest set bit is the lowest index in the block: block 2 with bits 5 and 9 set
            // gives 2 * BlockSize + 5.
            return query.Store().EntityAt(static_cast<std::int32_t>(match.Block * BlockSize + std::countr_zero(bits)));
        }
    }
    return {};
}

bool QueryBase::IsEmpty() const {
    return FirstEntity().IsNull();
}

bool QueryBase::IsEmptyIgnoringChanges() const {
    return State()->Matches().empty();
}

int QueryBase::Count() const {
    QueryState& query = *State();
    int count = 0;
    for (const BlockMatch match : query.Matches()) {
        // Unlike FirstEntity, this visits every matched block, so IsEmpty is the cheaper test for
        // none.
        count += std::popcount(query.ChangedAmong(match, query.Since));
    }
    return count;
}

Entity QueryBase::SingleEntity() const {
    // Unchanged entities don't count: of three matches with one changed, that one is returned.
    if (const int count = Count(); count != 1) {
        throw InvalidOperationException("Exactly one entity must match the query, but {0} do", count);
    }
    return FirstEntity();
}

void QueryBase::CollectEntities(std::vector<Entity>& entities) const {
    State()->Collect(State()->Since, entities);
}

std::vector<Entity> QueryBase::Entities() const {
    std::vector<Entity> entities;
    CollectEntities(entities);
    return entities;
}

bool QueryBase::Matches(Entity entity) const {
    // Exists comes first because a stale entity's index may by now belong to another one.
    return State()->Store().Exists(entity) && state->Narrow(BlockOf(entity.Index), BitOf(entity.Index)) != 0;
}

void QueryBase::SetChangedSince(ChangeVersion version) {
    State()->Since = version;
}

} // namespace Orvane::Ecs
