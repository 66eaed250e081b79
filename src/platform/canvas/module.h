/*
 * Declares the function that registers the canvas types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Canvas {

void RegisterCanvasTypes(Module& module);

} // namespace Orvane::Canvas
