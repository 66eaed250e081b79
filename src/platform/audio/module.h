/*
 * Declares the call that registers the audio types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Audio {

void RegisterAudioTypes(Module& module);

} // namespace Orvane::Audio
