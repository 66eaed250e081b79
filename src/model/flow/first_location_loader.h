#pragma once

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Sends a player who has a class to where they should be: the tutorial, a battle to rejoin, or the last location.
class IFirstLocationLoader : public virtual Object {
public:
    // Ends once the location has been asked for; the scene switch comes after.
    virtual Task<> LoadAsync(CancellationToken cancellation) = 0;
};

} // namespace Orvane::Model
