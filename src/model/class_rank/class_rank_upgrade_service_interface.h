#pragma once

#include "platform/base/object.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// The picks of the rank screen and their donation to the class that the class screens show.
class IClassRankUpgradeService : public virtual Object {
public:
    // Picks the item, unpicks it when it is picked already, asks for an amount of a stack, or refuses with a message.
    virtual void SelectFuseItem(const Rules::TargetItem& target) = 0;
    // Nothing for a position outside the picks.
    virtual void RemoveIgniteSlotByIndex(int index) = 0;
    virtual void ResetState() = 0;
    // Gives the picks to the class for their experience, or refuses with a message.
    virtual void UpgradeClassRank() = 0;
};

} // namespace Orvane::Model
