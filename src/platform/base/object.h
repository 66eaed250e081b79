#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Orvane {

class Object;

namespace Detail {

// What weak references share with their object. It outlives the object for as long as one of them is left.
struct Lifeline {
    const Object* Target = nullptr; // null once the object's memory is gone
    bool Alive = true;
    std::atomic<int> Users = 1;
};

// The untyped half of a Handle.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const Object* object);
    WeakLink(const WeakLink& other) noexcept;
    WeakLink(WeakLink&& other) noexcept : line(std::exchange(other.line, nullptr)) {}
    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(line, other.line);
        return *this;
    }
    ~WeakLink();

    bool IsAlive() const { return line && line->Alive; }
    const Object* Target() const { return line ? line->Target : nullptr; }
    const void* Identity() const { return line; }

private:
    Lifeline* line = nullptr;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

} // namespace Detail

// Base of everything that is shared: services, states, components, assets. Derive with `public virtual Object`, in
// interfaces too, so that a class with several interfaces still has one count and one identity.
//
// The count starts at one, which is the creator's: MakeRef adopts it, so a constructor may already hand out references
// to `this`. An object on the stack or inside another keeps that count for good and is never deleted through a Ref.
class Object {
public:
    Object() = default;
    // A copy is another object: it shares neither count nor handles.
    Object(const Object&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it has nothing to guard
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    // False once the object was destroyed, even while a running task still keeps its memory.
    bool IsAlive() const { return alive; }

    // How messages name the object; its class unless overridden.
    virtual std::string ToString() const;

    // For Ref and other owners; everyday code never calls these.
    void RetainReference() const noexcept { references.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseReference() const noexcept;
    int ReferenceCount() const noexcept { return references.load(std::memory_order_relaxed); }

protected:
    // Makes every handle read as dead from now on and silences every callback bound to the object.
    void Expire() const noexcept;

private:
    friend class Detail::WeakLink;

    mutable Detail::Lifeline* lifeline = nullptr;
    mutable std::atomic<int> references = 1;
    mutable bool alive = true;
};

// Also holds for an incomplete type, as false, where std::derived_from would not compile.
template <class T>
concept Counted = std::is_convertible_v<T*, const Object*>;

template <class T>
class Handle;

// Shared ownership. T may be incomplete wherever a Ref is only stored, copied, compared or dropped.
template <class T>
class Ref {
public:
    using Element = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : Ref(target, target) {}

    // For type-erased code: `target` is `object` seen as a T.
    Ref(T* target, const Object* object) : pointer(target), owner(target ? object : nullptr) {
        if (owner) {
            owner->RetainReference();
        }
    }

    Ref(const Ref& other) : Ref(other.pointer, other.owner) {}
    Ref(Ref&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)), owner(std::exchange(other.owner, nullptr)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other.AsObject()) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(Ref<U>&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)), owner(std::exchange(other.owner, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(owner, other.owner);
        return *this;
    }

    ~Ref() {
        if (owner) {
            owner->ReleaseReference();
        }
    }

    T* Get() const { return pointer; }
    Object* AsObject() const { return const_cast<Object*>(owner); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer) {
            Detail::ThrowNullReference(typeid(T*));
        }
        return pointer;
    }
    explicit operator bool() const { return pointer != nullptr; }

    // The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(AsObject()), owner);
    }

    bool operator==(std::nullptr_t) const { return pointer == nullptr; }
    bool operator==(const Object* object) const { return owner == object; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return owner == other.AsObject();
    }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    const Object* owner = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    T* created = new T(std::forward<Args>(args)...);
    Ref<T> result(created);
    result.AsObject()->ReleaseReference();
    return result;
}

// A reference that does not own. It reads as null once its object is destroyed and throws when used so.
// T may be incomplete wherever a Handle is only stored, copied, compared, tested or dropped.
template <class T>
class Handle {
public:
    using Element = T;

    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* target) : Handle(target, target) {}

    // For type-erased code: `target` is `object` seen as a T.
    Handle(T* target, const Object* object) : pointer(target), link(target ? object : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Ref<U>& target) : Handle(target.Get(), target.AsObject()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : pointer(other.Get()), link(other.link) {}

    // Null when unset or dead.
    T* Get() const { return link.IsAlive() ? pointer : nullptr; }
    Object* AsObject() const { return link.IsAlive() ? const_cast<Object*>(link.Target()) : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!link.IsAlive()) {
            IsSet() ? Detail::ThrowDeadReference(typeid(T*)) : Detail::ThrowNullReference(typeid(T*));
        }
        return pointer;
    }
    explicit operator bool() const { return link.IsAlive(); }

    // Whether an object was ever assigned, dead or alive.
    bool IsSet() const { return link.Identity() != nullptr; }
    // Asks the cache for the object and the record of its life, without reading either, so that a loop over many
    // handles need not wait for each in turn.
    void Prefetch() const {
        if (const void* line = link.Identity()) {
            __builtin_prefetch(pointer);
            __builtin_prefetch(line);
        }
    }
    // Equal for handles to one object, and unchanged by its death, so that handles can be keys.
    const void* Identity() const { return link.Identity(); }

    // Keeps the object in memory across a call that may destroy it; empty when it is dead already.
    Ref<T> Lock() const { return Ref<T>(Get(), AsObject()); }

    // The same object as a U; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(AsObject()), AsObject());
    }

    bool operator==(std::nullptr_t) const { return !link.IsAlive(); }
    bool operator==(const Object* object) const { return object ? link.Target() == object : !link.IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this == other.AsObject();
    }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Identity() == other.Identity();
    }

private:
    template <class U>
    friend class Handle;

    T* pointer = nullptr;
    Detail::WeakLink link;
};

} // namespace Orvane

template <class T>
struct std::hash<Orvane::Ref<T>> {
    std::size_t operator()(const Orvane::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.AsObject());
    }
};

template <class T>
struct std::hash<Orvane::Handle<T>> {
    std::size_t operator()(const Orvane::Handle<T>& handle) const noexcept {
        return std::hash<const void*>()(handle.Identity());
    }
};
