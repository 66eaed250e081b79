/*
 * Manages the raw storage of a buffer: elements move as bytes, and growth goes through OpenGap,
 * which calls Allocate when the room runs out. Heap blocks form a chain from the newest back to
 * the first, which the destructor walks to free them all.
 */
#include "platform/ecs/buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/base/exception.h"

namespace Orvane::Ecs {

namespace {

// Precedes the elements in every allocation. The buffer's own storage is not one.
struct alignas(std::max_align_t) Header {
    // The heap block that this one replaced, or null for the first. The struct's alignment also
    // pads it, so that the elements right behind it are aligned.
    Header* Outgrown;
};

Header* HeaderOf(std::byte* elements) {
    return reinterpret_cast<Header*>(elements) - 1;
}

} // namespace

BufferStorage& BufferStorage::operator=(const BufferStorage& other) {
    if (this == &other) {
        return *this;
    }
    count = 0;
    capacity = other.capacity;
    AddAll(other);
    return *this;
}

BufferStorage::~BufferStorage() {
    if (IsInline()) {
        return;
    }
    for (Header* header = HeaderOf(data); header;) {
        ::operator delete(std::exchange(header, header->Outgrown));
    }
}

void BufferStorage::RemoveRange(int index, int length) {
    // Comparing with count - index avoids the overflow that index + length could have, and also
    // catches an index past the end.
    if (index < 0 || length < 0 || length > count - index) {
        throw ArgumentOutOfRangeException("Cannot remove {0} elements at {1} from a buffer of {2}", length, index,
                                          count);
    }
    std::copy(At(index + length), At(count), At(index));
    count -= length;
}

void BufferStorage::RemoveAtSwapBack(int index) {
    CheckIndex(index);
    --count;
    std::memmove(At(index), At(count), elementSize);
}

void* BufferStorage::OpenGap(int index, int length) {
    if (index < 0 || index > count) {
        ThrowOutOfRange(index);
    }
    const int needed = count + length;
    if (needed > capacity) {
        capacity = std::max(needed, capacity * 2);
    }
    // Capacity is the limit that game rules see, allocated the real room. With a capacity of 8 and
    // no inline storage, the first element allocates 8; the ninth raises the capacity to 16 and
    // allocates 16.
    if (needed > allocated) {
        Allocate(std::max(capacity, allocated * 2));
    }
    // The elements move towards the end over their own range, so the copy must start from the
    // back.
    std::copy_backward(At(index), At(count), At(needed));
    count = needed;
    return At(index);
}

void BufferStorage::AddAll(const BufferStorage& other) {
    if (other.count > 0) {
        std::memcpy(OpenGap(count, other.count), other.data, other.At(other.count) - other.data);
    }
}

void BufferStorage::ThrowOutOfRange(int index) const {
    throw ArgumentOutOfRangeException("Index {0} is outside a buffer of {1} elements", index, count);
}

void BufferStorage::Allocate(int length) {
    void* memory = ::operator new(sizeof(Header) + static_cast<std::size_t>(length) * elementSize);
    // IsInline must be asked before allocated changes below, since inline elements have no header
    // in front of them.
    Header* outgrown = IsInline() ? nullptr : HeaderOf(data);
    auto* elements = reinterpret_cast<std::byte*>(new (memory) Header{outgrown} + 1);
    // The old block keeps its elements, but a reference into it now sees a copy that the buffer no
    // longer uses.
    std::copy(data, At(count), elements);
    data = elements;
    allocated = length;
}

std::byte* BufferStorage::At(int index) const {
    return data + static_cast<std::ptrdiff_t>(index) * elementSize;
}

} // namespace Orvane::Ecs
