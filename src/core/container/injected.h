#pragma once

#include "core/container/defined_value.h"
#include "platform/base/types/fields.h"

// The fields that a group fills and the methods that it calls.
//
//     Need<IStore> store;                  // the object is off without it
//     Optional<BattleTicket> ticket;       // filled when there is one
//     Not<MatchIsLoading> loading;         // the object is off while there is one
//     Need<IHint, Pick::All> hints;        // every IHint of the nearest group that has any
//     ORVANE_FIELDS(store, ticket, loading, hints)
//     ORVANE_HANDLERS(OnItemSold, (OnTicket, OnDefined | OnUndefined | HandleIfDisabled))

// Each handler takes one `const T&` and runs when a T is defined or sent, unless a pair gives it other marks.
#define ORVANE_HANDLERS(...) ORVANE_MEMBER_LIST(HandlerList, ORVANE_HANDLER, __VA_ARGS__)

#define ORVANE_HANDLER(entry) ORVANE_ENTRY(ORVANE_PLAIN_METHOD, ORVANE_MARKED_HANDLER, entry)
#define ORVANE_MARKED_HANDLER(method, marks)                                                                           \
    ORVANE_MARKED_METHOD(method, [] {                                                                                  \
        using enum ::Orvane::Tessark::Handling::Mark;                                                                  \
        return static_cast<std::uint32_t>(marks);                                                                      \
    }())

namespace Orvane::inline Tessark {

struct Handling {
    enum Mark : std::uint32_t { OnDefined = 1, OnUndefined = 2, HandleIfDisabled = 4 };
};

enum class BehaviorType : std::uint8_t { None, Need, Optional, Not };

// What a field takes when several values of its type are defined: for One that is an error.
enum class Pick : std::uint8_t { One, Any, All };

// What an injected field asks for; attached to the field's Type.
struct InjectionPoint {
    TypeGetter DataType;
    BehaviorType Behavior;
    Tessark::Pick Pick;
};

// The untyped storage of an injected field. For Pick::All the value is a DefinedValueList.
class InjectedField {
public:
    InjectedField() = default;
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

    explicit operator bool() const { return value.Owner() != nullptr; }

protected:
    friend class FieldSetter;

    template <class T, BehaviorType Behavior, Pick Picked>
    static void Describe(Type fieldType) {
        static constexpr InjectionPoint Point{&TypeId<std::remove_const_t<T>>, Behavior, Picked};
        fieldType.Attach(Point);
    }

    DefinedValue value;
};

// Used like a Ref or a Handle, and converts to either. T may be incomplete until the class is registered.
template <class T, BehaviorType Behavior, Pick Picked>
class Injected final : public InjectedField {
public:
    template <class>
    static void OnDescribed(Type type) {
        Describe<T, Behavior, Picked>(type);
    }

    // The value stays in memory for the whole call, even if the call undefines it.
    Ref<T> operator->() const { return Lock(); }
    T& operator*() const { return *Lock(); }
    T* Get() const { return static_cast<T*>(value.Get()); }
    Ref<T> Lock() const { return value.Lock<T>(); }
    Object* AsObject() const { return value.Owner(); }
    Value AsValue() const { return value.AsValue(); }

    template <class Base>
        requires std::is_convertible_v<T*, Base*>
    operator Ref<Base>() const {
        return Ref<Base>(Get(), AsObject());
    }

    template <class Base>
        requires std::is_convertible_v<T*, Base*>
    operator Handle<Base>() const {
        return Handle<Base>(Get(), AsObject());
    }
};

// A walk sees the living values that were there when it began: `for (const Ref<IHint>& hint : hints)`.
template <class T, BehaviorType Behavior>
class Injected<T, Behavior, Pick::All> final : public InjectedField {
public:
    struct Walk {
        std::vector<Ref<T>> Items;
        std::size_t Index = 0;

        const Ref<T>& operator*() const { return Items[Index]; }
        void operator++() { ++Index; }
        bool operator==(std::default_sentinel_t) const { return Index == Items.size(); }
    };

    template <class>
    static void OnDescribed(Type type) {
        Describe<T, Behavior, Pick::All>(type);
    }

    std::vector<Ref<T>> ToList() const {
        std::vector<Ref<T>> items;
        CopyTo(items);
        return items;
    }

    // Into a list kept by the caller, which allocates nothing once it has room: what a frame's work reads.
    void CopyTo(std::vector<Ref<T>>& items) const {
        items.clear();
        if (const auto* list = static_cast<const DefinedValueList*>(value.Get())) {
            for (const DefinedValue& item : list->Values) {
                if (item.Owner()) {
                    items.push_back(item.Lock<T>());
                }
            }
        }
    }

    Walk begin() const { return {ToList()}; }
    std::default_sentinel_t end() const { return {}; }
};

template <class T, Pick Picked = Pick::One>
using Need = Injected<T, BehaviorType::Need, Picked>;
template <class T, Pick Picked = Pick::One>
using Optional = Injected<T, BehaviorType::Optional, Picked>;
template <class T, Pick Picked = Pick::One>
using Not = Injected<T, BehaviorType::Not, Picked>;

} // namespace Orvane::inline Tessark
