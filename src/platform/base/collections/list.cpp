#include "platform/base/collections/list.h"

#include "platform/base/exception.h"

namespace Orvane::Detail {

void ThrowIndexOutOfRange(std::int64_t index, std::size_t count) {
    throw ArgumentOutOfRangeException("Index {0} is out of range for {1} elements", index, count);
}

void ThrowCapacityExceeded(std::size_t wanted, std::size_t capacity) {
    throw ArgumentOutOfRangeException("{0} elements do not fit a capacity of {1}", wanted, capacity);
}

} // namespace Orvane::Detail
