#pragma once

#include <array>
#include <cstring>

#include "platform/base/object.h"

namespace Orvane {

// The part of a Callback that does not depend on its signature.
class CallbackBase {
public:
    // Whether a call would reach anything: the callback is set and its owner, if it has one, lives.
    explicit operator bool() const { return thunk && (!owner.IsSet() || owner); }

    // The object it is bound to, while that lives.
    Object* Owner() const { return owner.Get(); }

    // The same method of the same object, the same function, or copies of one lambda callback.
    bool IsSameAs(const CallbackBase& other) const {
        return target == other.target && code == other.code && owner == other.owner;
    }

protected:
    using ErasedThunk = void (*)();
    using Code = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Function>
    struct Closure final : Object {
        explicit Closure(Function function) : Body(std::move(function)) {}
        Function Body;
    };

    template <class Pointer>
    void StoreCode(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(code));
        std::memcpy(code.data(), &pointer, sizeof(pointer));
    }

    template <class Pointer>
    static Pointer LoadCode(const Code& code) {
        Pointer pointer;
        std::memcpy(&pointer, code.data(), sizeof(pointer));
        return pointer;
    }

    ErasedThunk thunk = nullptr;
    void* target = nullptr;
    Code code{};
    Handle<Object> owner;
    Ref<Object> closure;
};

template <class Signature>
class Callback;

// Something to call later.
//
//     Callback<void(int)> method{this, &Shop::OnBought};   // allocates nothing; equal to any other made this way
//     Callback<void(int)> owned{this, [this, id](int) {}}; // a lambda that is not called once `this` is dead
//     Callback<void(int)> free = [id](int) {};
//
// Calling one whose owner is dead does nothing and gives a default result. So does calling an empty one, unless a
// result is expected of it: that throws. The owner and the lambda stay in memory until the call returns.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(Function function) {
        Store(std::move(function));
    }

    template <class Target, class Method, class Class>
        requires std::is_invocable_r_v<Result, Method Class::*, Target*, Args...>
    Callback(Target* object, Method Class::* method) {
        if (!object) {
            Detail::ThrowNullReference(typeid(Target*));
        }
        owner = const_cast<std::remove_const_t<Target>*>(object);
        target = const_cast<Class*>(static_cast<const Class*>(object));
        StoreCode(method);
        SetThunk([](void* self, const Code& code, Args&&... args) -> Result {
            const auto called = LoadCode<Method Class::*>(code);
            return static_cast<Result>((static_cast<Class*>(self)->*called)(std::forward<Args>(args)...));
        });
    }

    template <class Function>
        requires(!std::is_member_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(const Object* object, Function function) {
        owner = const_cast<Object*>(object);
        Store(std::move(function));
    }

    // The two forms above with a Handle or a Ref for the object. Neither keeps it alive.
    template <class Pointer, class Function>
        requires requires(const Pointer& pointer) { pointer.AsObject(); }
    Callback(const Pointer& object, Function function) : Callback(&*object, std::move(function)) {}

    Result operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

    bool operator==(const Callback& other) const { return IsSameAs(other); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class... Others>
    friend class Signal;

    using Thunk = Result (*)(void*, const Code&, Args&&...);

    // The call may reassign or destroy the callback itself, so it runs on a copy.
    static Result Call(CallbackBase erased, Args&&... args) {
        const Callback self(std::move(erased), 0);
        if (!self) {
            if constexpr (std::is_void_v<Result>) {
                return;
            } else if (!self.thunk) {
                Detail::ThrowNullReference(typeid(Callback*));
            } else if constexpr (std::is_default_constructible_v<Result>) {
                return Result();
            } else {
                Detail::ThrowDeadReference(typeid(Callback*));
            }
        }
        const Ref<Object> running = self.owner.Lock();
        return reinterpret_cast<Thunk>(self.thunk)(self.target, self.code, std::forward<Args>(args)...);
    }

    Callback(CallbackBase erased, int) : CallbackBase(std::move(erased)) {}

    void SetThunk(Thunk typed) { thunk = reinterpret_cast<ErasedThunk>(typed); }

    template <class Function>
    void Store(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) {
                return;
            }
            StoreCode(function);
            SetThunk([](void*, const Code& code, Args&&... args) -> Result {
                return static_cast<Result>(LoadCode<Function>(code)(std::forward<Args>(args)...));
            });
        } else if constexpr (std::is_empty_v<Function> && std::is_default_constructible_v<Function>) {
            SetThunk([](void*, const Code&, Args&&... args) -> Result {
                return static_cast<Result>(Function()(std::forward<Args>(args)...));
            });
            StoreCode(thunk);
        } else {
            const auto stored = MakeRef<Closure<Function>>(std::move(function));
            closure = stored;
            target = &stored->Body;
            SetThunk([](void* body, const Code&, Args&&... args) -> Result {
                return static_cast<Result>((*static_cast<Function*>(body))(std::forward<Args>(args)...));
            });
        }
    }
};

using Action = Callback<void()>;

} // namespace Orvane
