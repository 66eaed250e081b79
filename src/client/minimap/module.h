/*
 * Declares the single entry point for registering the minimap's types, with Module declared only
 * by name.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Minimap {

void RegisterMinimapTypes(Module& module);

} // namespace Orvane::Client::Minimap
