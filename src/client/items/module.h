/*
 * Declares the function that registers this folder's types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client {

void RegisterItemWidgetTypes(Module& module);

} // namespace Orvane::Client
