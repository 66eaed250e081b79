/*
 * Switches the screen saver off through SDL, whose video subsystem must be initialized before, or
 * the call does nothing.
 */
#include "platform/device/screen_sleep.h"

#include <SDL_video.h>

namespace Orvane::Device {

void KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

} // namespace Orvane::Device
