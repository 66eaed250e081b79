#pragma once

#include "platform/base/object.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Model {

// A post-processing volume of the scene, lent to whoever sets its glow.
class IPostProcessingVolumeProvider : public virtual Object {
public:
    // An intensity of 0 or less takes the glow away.
    virtual void SetBloomSettings(const Rules::BloomConfig& config) = 0;
};

} // namespace Orvane::Model
