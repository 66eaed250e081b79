#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The ranks of the map's nodes as the backend carries them out: a step up for the rank's price, a step down for
// nothing, each by its shared rule on the caller's stored states; and the unlocks of nodes that the client stores,
// held to the renown that each node asks. Ask for it after the backend's meta store.
class BackendGlobalMap final {
public:
    explicit BackendGlobalMap(TestBackend& backend);

    // How many rank changes were carried out.
    int Raised = 0;
    int Lowered = 0;
};

} // namespace Orvane::Testing
