#pragma once

#include <optional>
#include <vector>

#include <boost/pfr/core.hpp>

#include "core/declarations.h"
#include "core/store/state.h"
#include "platform/base/callback.h"

namespace Orvane::UI {

// The state of a component that has none.
struct None {};

// A field whose change alone renders nothing.
template <class T>
struct Uncompared {
    Uncompared() = default;
    Uncompared(T value) : Value(std::move(value)) {}

    T Value{};
};

// A widget's state is a plain aggregate without bases. All that is done with it follows from its fields:
//
//   - a callback and an Uncompared are not compared;
//   - a Ref, a Handle, a pointer and a SharedList compare by identity;
//   - other fields compare by their Equals, else by their ==, else field by field by these same rules;
//   - a root follows the store state of each Snapshot.
//
// A state with `bool Equals(const T&) const` is compared by that alone.
template <class T>
concept IUIState = std::is_aggregate_v<T> && std::is_class_v<T>;

// How fields of one type are treated.
struct FieldRules {
    // Null for a field that is not compared.
    bool (*Equals)(const void* first, const void* second);
    void (*Copy)(void* target, const void* source);
    bool IsCallback;
};

// The fields of one state type, so that the code that compares and copies states is compiled once.
class StateLayout {
public:
    template <IUIState T>
    static const StateLayout& Of(const T& sample);

    bool Equals(const void* first, const void* second) const;
    // As much of a state as Equals looks at.
    void CopyCompared(void* target, const void* source) const;
    // All of a state but its empty callbacks.
    void Merge(void* target, const void* source) const;

private:
    struct Entry {
        std::ptrdiff_t Offset;
        const FieldRules* Rules;
    };

    void Add(const void* state, const void* field, const FieldRules& rules);

    std::vector<Entry> fields;
    bool (*ownEquals)(const void* first, const void* second) = nullptr;
};

namespace Detail {

template <class T>
concept HasEquals = requires(const T& value) { value.Equals(value); };

template <class T>
inline constexpr bool IsCompared = !std::is_base_of_v<CallbackBase, T>;
template <class T>
inline constexpr bool IsCompared<Uncompared<T>> = false;

template <class T>
bool AreEqual(const T& first, const T& second) {
    if constexpr (!IsCompared<T>) {
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        return first == second || (first != first && second != second);
    } else if constexpr (HasEquals<T>) {
        return first.Equals(second);
    } else if constexpr (requires { first == second; }) {
        return first == second;
    } else {
        static_assert(IUIState<T>, "Equals generation failed: a field is no aggregate and has neither Equals nor ==");
        return StateLayout::Of(first).Equals(&first, &second);
    }
}

template <class T>
bool AreEqual(const std::optional<T>& first, const std::optional<T>& second) {
    return first && second ? Detail::AreEqual(*first, *second) : !first && !second;
}

// A vector would be copied by every edit. A state holds a SharedList or an EquatableList.
template <class T>
bool AreEqual(const std::vector<T>& first, const std::vector<T>& second) = delete;

template <class T>
bool AreEqualAt(const void* first, const void* second) {
    return Detail::AreEqual(*static_cast<const T*>(first), *static_cast<const T*>(second));
}

template <class T>
void CopyAt(void* target, const void* source) {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
}

template <class T>
inline constexpr FieldRules RulesOf{IsCompared<T> ? &AreEqualAt<T> : nullptr, &CopyAt<T>,
                                    std::is_base_of_v<CallbackBase, T>};

template <class T>
inline constexpr FieldRules CopyOnly{nullptr, &CopyAt<T>, std::is_base_of_v<CallbackBase, T>};

} // namespace Detail

template <IUIState T>
const StateLayout& StateLayout::Of(const T& sample) {
    static const StateLayout layout = [&] {
        StateLayout made;
        boost::pfr::for_each_field(sample, [&]<class Field>(const Field& field) {
            if constexpr (Detail::HasEquals<T>) {
                made.Add(&sample, &field, Detail::CopyOnly<Field>);
            } else {
                made.Add(&sample, &field, Detail::RulesOf<Field>);
            }
        });
        if constexpr (Detail::HasEquals<T>) {
            made.ownEquals = &Detail::AreEqualAt<T>;
        }
        return made;
    }();
    return layout;
}

// The change test, for use by hand.
template <IUIState T>
bool StatesEqual(const T& first, const T& second) {
    return StateLayout::Of(first).Equals(&first, &second);
}

} // namespace Orvane::UI
