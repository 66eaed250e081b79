#pragma once

#include "platform/base/object.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// The widget above one unit, as others find it in the unit's group: by the unit's relay object.
class IUnitWidgetRoot : public virtual Object {
public:
    // Empty until the unit's id is known.
    virtual Relay::NetworkObjectId GetId() const = 0;
    virtual Transform& WidgetTransform() const = 0;
};

} // namespace Orvane::Battle
