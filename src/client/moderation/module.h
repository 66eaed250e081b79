/*
 * Declares the single entry point for registering the moderation panels.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Moderation {

void RegisterModerationClientTypes(Module& module);

} // namespace Orvane::Client::Moderation
