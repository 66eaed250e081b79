#pragma once

#include "platform/base/object.h"

namespace Orvane::Model {

// The volumes of the running game, apart from the settings that they come from.
class IVolumeControl : public virtual Object {
public:
    // A volume of 0 mutes its bus.
    virtual void SetVolumeParameters(float musicVolume, float soundVolume, float uiVolume) = 0;
};

} // namespace Orvane::Model
