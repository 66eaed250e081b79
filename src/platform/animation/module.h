/*
 * Declares the call that registers animation components and their asset loaders.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Animation {

void RegisterAnimationTypes(Module& module);

} // namespace Orvane::Animation
