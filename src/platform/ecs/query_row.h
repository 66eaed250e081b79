#pragma once

#include <bit>
#include <iterator>
#include <utility>

#include "platform/ecs/query_state.h"

namespace Orvane::Ecs {

// As a term of a query: the loop may change this component. It counts as changed only where Write is called.
template <class T>
class Writable {
public:
    // `written` gathers the slots that the loop wrote in the block, and `slot` has the bit of this one.
    Writable(ValueOf<T>& value, BlockBits& written, BlockBits slot) : value(value), written(written), slot(slot) {}

    const ValueOf<T>& operator*() const { return value; }
    const ValueOf<T>* operator->() const { return &value; }

    ValueOf<T>& Write() const {
        written |= slot;
        return value;
    }

private:
    ValueOf<T>& value;
    BlockBits& written;
    BlockBits slot;
};

namespace Detail {

// Where a loop stands.
struct Cursor {
    const EntityStore* Store = nullptr;
    std::int32_t FirstIndex = 0;
    std::size_t Slot = 0;
};

template <class T>
T& ValueIn(std::byte* values, const Cursor& at) {
    return *reinterpret_cast<T*>(values + at.Slot * sizeof(T));
}

template <class... Types>
struct TypeList {};

template <class... Left, class... Right>
TypeList<Left..., Right...> operator+(TypeList<Left...>, TypeList<Right...>);

// What a term of a query adds to its filter, and what it gives to the loop.
template <class T>
struct Term {
    using Fetched = TypeList<T>;
    static void AddTo(QueryFilter& filter) { filter.Add(QueryRule::Read, ComponentType::Of<T>()); }
    static const ValueOf<T>& Fetch(std::byte* values, BlockBits& /*written*/, const Cursor& at) {
        return ValueIn<ValueOf<T>>(values, at);
    }
};

template <ObjectComponentClass T>
struct Term<T> {
    using Fetched = TypeList<T>;
    static void AddTo(QueryFilter& filter) { filter.Add(QueryRule::Read, ComponentType::Of<T>()); }
    static Ref<T> Fetch(std::byte* values, BlockBits& /*written*/, const Cursor& at) {
        const auto& attached = ValueIn<AttachedObject>(values, at);
        return {static_cast<T*>(attached.IfAlive()), attached.Owner.AsObject()};
    }
};

template <class T>
struct Term<Writable<T>> {
    using Fetched = TypeList<Writable<T>>;
    static void AddTo(QueryFilter& filter) { filter.Add(QueryRule::Write, ComponentType::Of<T>()); }
    static Writable<T> Fetch(std::byte* values, BlockBits& written, const Cursor& at) {
        return {ValueIn<ValueOf<T>>(values, at), written, BlockBits{1} << at.Slot};
    }
};

template <>
struct Term<Entity> {
    using Fetched = TypeList<Entity>;
    static void AddTo(QueryFilter& /*filter*/) {}
    static Entity Fetch(std::byte* /*values*/, BlockBits& /*written*/, const Cursor& at) {
        return at.Store->EntityAt(at.FirstIndex + static_cast<std::int32_t>(at.Slot));
    }
};

template <QueryRule Rule, class... Components>
struct Term<FilterTerm<Rule, Components...>> {
    using Fetched = TypeList<>;
    static void AddTo(QueryFilter& filter) { (filter.Add(Rule, ComponentType::Of<Components>()), ...); }
};

// The values of one entity, to be taken apart by a structured binding.
template <class... Fetched>
struct Row {
    template <std::size_t Index>
    decltype(auto) get() const {
        return Term<__type_pack_element<Index, Fetched...>>::Fetch(Values[Index], Written[Index], At);
    }

    Cursor At;
    std::byte* Values[sizeof...(Fetched)] = {};
    // The iterator's, by term; not set in the iterator's own row.
    BlockBits* Written = nullptr;
};

template <class T>
inline constexpr bool IsWritableTerm = false;
template <class T>
inline constexpr bool IsWritableTerm<Writable<T>> = true;

template <class List>
class QueryIterator;

// Walks the matches a run of neighbouring entities at a time. Within a run it only counts the slot up, so that the
// compiler sees a plain loop over the slots of a page, as it would over an array, and keeps the run's pages in
// registers, and with them the slots written, which go to their columns once the loop leaves the block.
template <class... Fetched>
class QueryIterator<TypeList<Fetched...>> {
public:
    [[gnu::always_inline]] explicit QueryIterator(QueryLoop* loop) : loop(loop) {
        if (loop) {
            row.At.Store = &loop->Store();
            isDone = false;
            Advance(0);
        }
    }
    QueryIterator(const QueryIterator&) = delete;
    QueryIterator& operator=(const QueryIterator&) = delete;
    // Inlined also where an exception leaves the loop, so that the iterator's address goes nowhere.
    [[gnu::always_inline]] ~QueryIterator() {
        if (loop) {
            NoteWrites();
            loop->End();
        }
    }

    // What the body gets points to `written`, which the iterator itself never does: an iterator that held its own
    // address could not live in registers.
    decltype(auto) operator*() {
        row.At.Slot = slot;
        if constexpr (sizeof...(Fetched) == 1) {
            return Term<Fetched...>::Fetch(row.Values[0], written[0], row.At);
        } else {
            Row<Fetched...> values(row);
            values.Written = written;
            return values;
        }
    }

    // A change to which entities match moves the epoch, and then what is left of the block is looked at again.
    [[gnu::always_inline]] void operator++() {
        if (++slot == stop || epoch != row.At.Store->Epoch()) [[unlikely]] {
            Advance(slot == stop ? rest : (RunFrom(slot) & RunTo(stop)) | rest);
        }
    }

    bool operator==(std::default_sentinel_t) const { return isDone; }

private:
    // The slots from the given one on, and those below the given end.
    static BlockBits RunFrom(std::size_t first) { return ~BlockBits{0} << first; }
    static BlockBits RunTo(std::size_t end) { return end == BlockSize ? ~BlockBits{0} : ~(~BlockBits{0} << end); }

    // Inlined so that the iterator's address goes nowhere and its fields can live in registers.
    [[gnu::always_inline]] void Advance(BlockBits unvisited) {
        if (unvisited == 0 || epoch != row.At.Store->Epoch()) {
            NoteWrites();
            unvisited = loop->Advance(unvisited);
            if (unvisited == 0) {
                isDone = true;
                return;
            }
            epoch = row.At.Store->Epoch();
            row.At.FirstIndex = loop->FirstIndex();
            for (std::size_t term = 0, column = 0; term < sizeof...(Fetched); ++term) {
                if (!IsEntity[term]) {
                    row.Values[term] = loop->ValuesOf(column);
                    tags[term] = loop->TagOf(column);
                    ++column;
                }
            }
        }
        slot = static_cast<std::size_t>(std::countr_zero(unvisited));
        stop = slot + static_cast<std::size_t>(std::countr_one(unvisited >> slot));
        rest = unvisited & ~RunTo(stop);
    }

    [[gnu::always_inline]] void NoteWrites() {
        for (std::size_t term = 0, column = 0; term < sizeof...(Fetched); ++term) {
            if (IsWritable[term] && written[term] != 0) {
                loop->NoteWrites(column, tags[term], written[term]);
                written[term] = 0;
            }
            column += IsEntity[term] ? 0 : 1;
        }
    }

    static constexpr bool IsEntity[] = {std::is_same_v<Fetched, Entity>...};
    static constexpr bool IsWritable[] = {IsWritableTerm<Fetched>...};

    QueryLoop* loop;
    std::uint64_t epoch = 0;
    // The run of slots [slot, stop) of the block, and the later entities of the block still to visit.
    std::size_t slot = 0;
    std::size_t stop = 0;
    BlockBits rest = 0;
    bool isDone = true;
    Row<Fetched...> row;
    // By term: what a write marks in the block's page, and the slots written since the loop came to the block.
    PageTag tags[sizeof...(Fetched)] = {};
    BlockBits written[sizeof...(Fetched)] = {};
};

// A query that fetches nothing gives the entity.
template <>
class QueryIterator<TypeList<>> : public QueryIterator<TypeList<Entity>> {
public:
    using QueryIterator<TypeList<Entity>>::QueryIterator;
};

} // namespace Detail

} // namespace Orvane::Ecs

template <class... Fetched>
struct std::tuple_size<Orvane::Ecs::Detail::Row<Fetched...>> : std::integral_constant<std::size_t, sizeof...(Fetched)> {
};

template <std::size_t Index, class... Fetched>
struct std::tuple_element<Index, Orvane::Ecs::Detail::Row<Fetched...>> {
    using type = decltype(std::declval<Orvane::Ecs::Detail::Row<Fetched...>>().template get<Index>());
};
