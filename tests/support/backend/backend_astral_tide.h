#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The astral tide's seasons: one that has ended, and the current one, which runs until 2100.
class BackendAstralTide final {
public:
    explicit BackendAstralTide(TestBackend& backend);
};

} // namespace Orvane::Testing
