#pragma once

#include <cstdint>
#include <map>

#include "core/ids/ids.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// A class's stats reset and its multiclass quest skipped and multiclass made, as the backend carries them out: by the
// shared rules, on the caller's stored states. Ask for it after the backend's meta store.
class BackendClasses final {
public:
    explicit BackendClasses(TestBackend& backend);

    // How many of each the backend carried out.
    int Resets = 0;
    int Skips = 0;
    int Multiclasses = 0;

    // What the resets, skips and multiclasses that it carried out charged, of each currency.
    std::map<Core::ItemId, std::int64_t> Charged;
};

} // namespace Orvane::Testing
