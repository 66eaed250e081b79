#pragma once

#include "core/ids/ids.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Has the local player's character say a line in its chat bubble, once nothing covers the game.
class IPlayerInGameMessageService : public virtual Object {
public:
    // A line still waiting is dropped for this one.
    virtual void AddMessage(Core::UILocalizationId content) = 0;
};

} // namespace Orvane::Model
