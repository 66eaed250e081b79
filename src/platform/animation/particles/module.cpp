/*
 * Adds the particle system and the two components that draw it, in the world and on the canvas, to
 * a module.
 */
#include "platform/animation/particles/module.h"

#include "platform/animation/particles/particle_graphic.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/base/types/registry.h"

namespace Orvane::Animation {

void RegisterParticleTypes(Module& module) {
    module.Add<ParticleSystem, ParticleRenderer, ParticleGraphic>();
}

} // namespace Orvane::Animation
