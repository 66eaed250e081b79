#pragma once

#include "platform/base/object.h"

namespace Orvane::Model {

// Tells the battle that the player is brought back in the maze: over the relay, or straight into the local world.
class IMazeBattleNetworkService : public virtual Object {
public:
    virtual void SendMazeResurrectNetworkEvent(bool isPaid) = 0;
};

} // namespace Orvane::Model
