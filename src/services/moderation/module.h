/*
 * Declares the registration of the moderation types, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterModerationTypes(Module& module);

} // namespace Orvane::Services
