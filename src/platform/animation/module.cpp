#include "platform/animation/module.h"

#include "platform/animation/timeline.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"

namespace Orvane::Animation {

void RegisterAnimationTypes(Module& module) {
    module.Add<TimelinePlayer, SignalReceiver>();
}

} // namespace Orvane::Animation
