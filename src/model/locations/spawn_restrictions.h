#pragma once

#include "core/ids/ids.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Keep what the player has killed or emptied out of a location that is created again.

class IUnitSpawnRestriction : public virtual Object {
public:
    virtual bool IsUnitSpawnAllowed(Core::InstanceId instanceId) const = 0;
};

class IMineSpawnRestriction : public virtual Object {
public:
    virtual bool IsMineSpawnAllowed(Core::InstanceId instanceId) const = 0;
};

} // namespace Orvane::Model
