/*
 * Declares the single entry point that registers the class hub type.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassHub {

void RegisterClassHubTypes(Module& module);

} // namespace Orvane::Client::ClassHub
