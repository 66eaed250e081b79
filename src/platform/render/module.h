/*
 * Declares the function that adds the render types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Render {

void RegisterRenderTypes(Module& module);

} // namespace Orvane::Render
