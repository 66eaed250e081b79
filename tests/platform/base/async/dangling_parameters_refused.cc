#include <span>
#include <string_view>

#include "platform/base/async/task.h"

using namespace Orvane;

// One for each of the coroutines down to the line "Accepted".
// expected-error@*:* 6 {{A coroutine outlives its caller}}

Task<> ByReference(const std::string&) {
    co_return;
}

Task<int> ByPointer(int*) {
    co_return 0;
}

Task<> ByTextView(std::string_view) {
    co_return;
}

Task<> BySpan(std::span<int>) {
    co_return;
}

auto lambda = []() -> Task<> { co_return; };

struct Plain {
    Task<> Method() { co_return; }
};

// Accepted

struct Service : virtual Object {
    Task<> Method(std::string, const Service&, Service*, Handle<Service>) const { co_return; }
};
