#include "platform/animation/particles/module.h"

#include "platform/animation/particles/particle_renderer.h"
#include "platform/base/types/registry.h"

namespace Orvane::Animation {

void RegisterParticleTypes(Module& module) {
    module.Add<ParticleSystem, ParticleRenderer>();
}

} // namespace Orvane::Animation
