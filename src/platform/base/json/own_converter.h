#pragma once

#include "platform/base/types/type.h"

namespace Orvane {

class JsonConverter;

void AttachJsonConverter(Type type, const JsonConverter& converter);

} // namespace Orvane

// Stands in the public part of a type that has the same JSON form under all options. `getter` is a function that
// returns a `const JsonConverter&` which lives as long as the process.
#define ORVANE_JSON_CONVERTER(getter)                                                                                  \
    template <class>                                                                                                   \
    static void OnDescribed(::Orvane::Type type) {                                                                     \
        ::Orvane::AttachJsonConverter(type, getter());                                                                 \
    }
