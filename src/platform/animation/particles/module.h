/*
 * Declares the call that registers the particle components with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Animation {

void RegisterParticleTypes(Module& module);

} // namespace Orvane::Animation
