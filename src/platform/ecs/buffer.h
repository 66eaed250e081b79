#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>

#include "platform/ecs/component.h"

namespace Orvane::Ecs {

// The untyped half of a Buffer. The elements of one declared Inline lie in the buffer itself, and so in the page of its
// component, until they outgrow that; the others on the heap. Storage that it has outgrown, its own included, is kept
// until the buffer itself goes, so a reference to an element never dangles, whatever a handler does to the buffer in
// the meantime.
class BufferStorage {
public:
    BufferStorage(const BufferStorage&) = delete;
    BufferStorage& operator=(const BufferStorage& other);
    ~BufferStorage();

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }

    // Starts at the element's declared capacity and doubles when that is exceeded. Game rules read it as a limit.
    int Capacity() const { return capacity; }
    // Whether the elements still lie in the buffer's own storage.
    bool IsInline() const { return allocated <= inlineCapacity; }

    void Clear() { count = 0; }
    // Keeps the order of the rest.
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int length);
    // Moves the last element into the gap.
    void RemoveAtSwapBack(int index);

protected:
    // `inlineElements` has room for `inlineCapacity` elements, and lives as long as the buffer.
    BufferStorage(int elementSize, int capacity, std::byte* inlineElements, int inlineCapacity)
        : data(inlineElements),
          capacity(capacity),
          allocated(inlineCapacity),
          elementSize(static_cast<std::int16_t>(elementSize)),
          inlineCapacity(static_cast<std::int16_t>(inlineCapacity)) {}

    void* Data() const { return data; }
    void CheckIndex(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(count)) {
            ThrowOutOfRange(index);
        }
    }
    // Opens a gap of `length` elements and returns its start.
    void* OpenGap(int index, int length);
    // Opens a gap of one at the end: most additions fit where the buffer stands, and those need no call.
    void* OpenEnd() {
        if (count < capacity && count < allocated) {
            return data + static_cast<std::ptrdiff_t>(count++) * elementSize;
        }
        return OpenGap(count, 1);
    }

private:
    friend class CommandList;

    // `other` is another buffer of the same elements.
    void AddAll(const BufferStorage& other);
    [[noreturn]] void ThrowOutOfRange(int index) const;
    void Allocate(int length);
    std::byte* At(int index) const;

    std::byte* data;
    int count = 0;
    int capacity;
    int allocated;
    std::int16_t elementSize;
    std::int16_t inlineCapacity;
};

// A buffer declared Inline holds that many elements before it needs the heap.
template <class T>
inline constexpr int InlineCapacityOf = TraitsOf<T>.IsInline ? TraitsOf<T>.BufferCapacity : 0;

namespace Detail {

template <std::size_t Size, std::size_t Alignment>
struct InlineElements {
    alignas(Alignment) std::byte Bytes[Size];
};

template <std::size_t Alignment>
struct InlineElements<0, Alignment> {};

} // namespace Detail

// The list that an entity holds of a component declared with BufferOf. Every access is checked.
template <class T>
class Buffer final : public BufferStorage {
    static_assert(std::is_trivially_destructible_v<T>, "Buffer elements are plain data, moved byte by byte");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static_assert(sizeof(T) <= std::numeric_limits<std::int16_t>::max());

public:
    // How many elements the buffer holds before it needs the heap.
    static constexpr int InlineCapacity = InlineCapacityOf<T>;

    // Goes by position, so a loop survives elements being added and removed under it.
    template <class Element>
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = Element&;
        using pointer = Element*;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const Buffer* buffer, int index) : buffer(buffer), index(index) {}

        Element& operator*() const { return const_cast<Element&>((*buffer)[index]); }
        Element* operator->() const { return &**this; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {buffer, index++}; }
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }

    private:
        int Position() const { return buffer && index < buffer->Count() ? index : -1; }

        const Buffer* buffer = nullptr;
        int index = 0;
    };

    // The inline elements are left as they are: a page constructs a buffer for each of its slots.
    Buffer() : BufferStorage(sizeof(T), TraitsOf<T>.BufferCapacity, InlineStart(), InlineCapacity) {}
    Buffer(std::initializer_list<T> elements) : Buffer() { AddRange({elements.begin(), elements.size()}); }
    Buffer(const Buffer& other) : Buffer() { *this = other; }
    Buffer& operator=(const Buffer& other) {
        BufferStorage::operator=(other);
        return *this;
    }

    T& operator[](int index) {
        CheckIndex(index);
        return static_cast<T*>(Data())[index];
    }
    const T& operator[](int index) const { return const_cast<Buffer&>(*this)[index]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    T& Add(T element) { return *new (OpenEnd()) T(element); }
    T& Insert(int index, T element) { return *new (OpenGap(index, 1)) T(element); }
    void AddRange(std::span<const T> elements) {
        for (const T& element : elements) {
            Add(element);
        }
    }

    // Keeps the order of the rest, and returns how many went.
    template <class Predicate>
    int RemoveAll(Predicate shouldRemove) {
        const int before = Count();
        for (int index = before - 1; index >= 0; --index) {
            if (shouldRemove((*this)[index])) {
                RemoveAt(index);
            }
        }
        return before - Count();
    }

    // The elements as they are now, for algorithms that need random access.
    std::span<T> Span() { return {static_cast<T*>(Data()), static_cast<std::size_t>(Count())}; }
    std::span<const T> Span() const { return const_cast<Buffer&>(*this).Span(); }

    Iterator<T> begin() { return {this, 0}; }
    Iterator<T> end() { return {}; }
    Iterator<const T> begin() const { return {this, 0}; }
    Iterator<const T> end() const { return {}; }

private:
    std::byte* InlineStart() {
        if constexpr (InlineCapacity > 0) {
            return inlineElements.Bytes;
        } else {
            return nullptr;
        }
    }

    [[no_unique_address]] Detail::InlineElements<sizeof(T) * InlineCapacity, alignof(T)> inlineElements;
};

} // namespace Orvane::Ecs
