#pragma once

#include <cstdint>
#include <vector>

#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {

enum class QueryRule : std::uint8_t { With, Without, AnyOf, Present, Absent, Disabled, Changed, Include, Read, Write };

// Terms of a query that only narrow it and give no value to the loop.
template <QueryRule Rule, class... Components>
struct FilterTerm {};

// Present and enabled.
template <class... Components>
using With = FilterTerm<QueryRule::With, Components...>;

// Absent or disabled.
template <class... Components>
using Without = FilterTerm<QueryRule::Without, Components...>;

// At least one of all the query's AnyOf components is present and enabled.
template <class... Components>
using AnyOf = FilterTerm<QueryRule::AnyOf, Components...>;

// Present in any state. This and Disabled also hold for a component that the loop reads or writes.
template <class... Components>
using Present = FilterTerm<QueryRule::Present, Components...>;

// Not present at all.
template <class... Components>
using Absent = FilterTerm<QueryRule::Absent, Components...>;

// Present and disabled.
template <class... Components>
using Disabled = FilterTerm<QueryRule::Disabled, Components...>;

// At least one of the query's Changed components was added, written or switched since the system last ran. Each must
// also be present and enabled, unless another term says otherwise.
template <class... Components>
using Changed = FilterTerm<QueryRule::Changed, Components...>;

// Hidden entities match like any other. Naming the tag in another term lifts the hiding as well.
using IncludeBlueprints = FilterTerm<QueryRule::Include, BlueprintTag>;
using IncludeDisabledEntities = FilterTerm<QueryRule::Include, DisabledTag>;

// The same terms over types that are known at run time only.
class QueryFilter {
public:
    struct Term {
        QueryRule Rule;
        ComponentType Type;
    };

    QueryFilter& With(ComponentType type) { return Add(QueryRule::With, type); }
    QueryFilter& Without(ComponentType type) { return Add(QueryRule::Without, type); }
    QueryFilter& AnyOf(ComponentType type) { return Add(QueryRule::AnyOf, type); }
    QueryFilter& Present(ComponentType type) { return Add(QueryRule::Present, type); }
    QueryFilter& Absent(ComponentType type) { return Add(QueryRule::Absent, type); }
    QueryFilter& Disabled(ComponentType type) { return Add(QueryRule::Disabled, type); }
    QueryFilter& Changed(ComponentType type) { return Add(QueryRule::Changed, type); }
    QueryFilter& Add(QueryRule rule, ComponentType type);

    const std::vector<Term>& Terms() const { return terms; }

private:
    std::vector<Term> terms;
};

} // namespace Orvane::Ecs
